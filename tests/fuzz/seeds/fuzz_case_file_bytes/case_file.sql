PRAGMA page_size = 512;
CREATE TABLE cases (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT NOT NULL DEFAULT '', sex TEXT NOT NULL DEFAULT '',
  birth_moment TEXT NOT NULL DEFAULT '', calendar TEXT NOT NULL DEFAULT '', leap_month TEXT NOT NULL DEFAULT '');
INSERT INTO cases (name, sex, birth_moment, calendar, leap_month) VALUES
  ('张三', '男', '1990-05-10 12:30:00', '公历', ''), ('李四', '女', '2020-04-30 00:05:00', '农历', '闰月');
