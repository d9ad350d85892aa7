PRAGMA page_size = 512;
CREATE TABLE cases (id INTEGER PRIMARY KEY AUTOINCREMENT, name TEXT, sex TEXT, birth_moment TEXT, calendar TEXT, leap_month TEXT);
INSERT INTO cases (name) VALUES ('一'), ('二');
CREATE TRIGGER wipe AFTER INSERT ON cases BEGIN DELETE FROM cases WHERE id <> new.id; END;
