PRAGMA page_size = 512;
CREATE TABLE cases (id TEXT PRIMARY KEY, name TEXT, sex TEXT, birth_moment TEXT, calendar TEXT, leap_month TEXT);
INSERT INTO cases VALUES ('1', '甲', '男', '1990-05-10 12:30:00', '公历', '');
