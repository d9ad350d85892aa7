PRAGMA page_size = 512;
CREATE TABLE DATA (city TEXT, jingdu REAL, weidu REAL);
INSERT INTO DATA VALUES ('北京', 1e300, 40), ('上海', 'abc', x'00');
