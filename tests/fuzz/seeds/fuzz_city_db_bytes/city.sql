PRAGMA page_size = 512;
CREATE TABLE DATA (city TEXT NOT NULL, jingdu REAL, weidu REAL);
CREATE INDEX data_city ON DATA (city);
INSERT INTO DATA VALUES ('北京', 116.4, 39.9), ('上海', 121.47, 31.23), ('', NULL, NULL);
