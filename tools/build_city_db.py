#!/usr/bin/env python3
"""Builds the city database (table DATA: city, jingdu, weidu) from the city list.

The list holds one place a line: official name, longitude (degrees east),
latitude (degrees north) and level: P provincial, C prefecture, X county,
D city district. Besides the official name (广州市, 平遥县) each place is also
entered under the short name people type (广州, 平遥). A name that would point
at two places is left out rather than guessed: higher levels claim a short
name first; within one level a name shared by a city (市) and a county goes
to the city, and one shared otherwise goes to neither.
"""
import csv
import os
import sqlite3
import sys
import tempfile

LEVELS = "PCXD"

# Ethnic names that stand before 自治州/县/旗; the longer ones also appear
# without 族 (博尔塔拉蒙古自治州, 克孜勒苏柯尔克孜自治州).
ETHNIC = sorted("""满 蒙古 回 藏 维吾尔 苗 彝 壮 布依 朝鲜 侗 瑶 白 土家 哈尼 哈萨克 傣 黎
傈僳 佤 畲 高山 拉祜 水 东乡 纳西 景颇 柯尔克孜 土 达斡尔 仫佬 羌 布朗 撒拉 毛南 仡佬
锡伯 阿昌 普米 塔吉克 怒 乌孜别克 俄罗斯 鄂温克 德昂 保安 裕固 京 塔塔尔 独龙 鄂伦春
赫哲 门巴 珞巴 基诺 各""".split(), key=len, reverse=True)

# A short name that is also a province's is kept from the places below it:
# someone typing 海南 means the island, not 海南藏族自治州 in Qinghai.
RESERVED_SHORT = {"海南"}

SUFFIXES = ["特别行政区", "自治州", "自治县", "自治旗", "地区", "林区", "特区",
            "市", "县", "区", "旗", "盟"]


def short_name(name):
    """The name without its administrative suffix, or None when too short."""
    for suffix in SUFFIXES:
        if name.endswith(suffix) and len(name) > len(suffix):
            base = name[: -len(suffix)]
            if suffix.startswith("自治"):
                base = strip_ethnic(base)
            return base if len(base) >= 2 else None
    return None


def strip_ethnic(base):
    changed = True
    while changed:
        changed = False
        for e in ETHNIC:
            for form in (e + "族",) + ((e,) if len(e) >= 2 else ()):
                if base.endswith(form) and len(base) - len(form) >= 2:
                    base = base[: -len(form)]
                    changed = True
                    break
            if changed:
                break
    return base


def read_places(path):
    places = []
    with open(path, encoding="utf-8", newline="") as f:
        for n, row in enumerate(csv.reader(f), start=1):
            if not row or row[0].startswith("#") or row[0] == "name":
                continue
            if len(row) != 4:
                sys.exit(f"{path}:{n}: expected name,jingdu,weidu,level")
            name, lon, lat, level = (c.strip() for c in row)
            try:
                lon, lat = float(lon), float(lat)
            except ValueError:
                sys.exit(f"{path}:{n}: coordinates are not numbers")
            # Everything listed lies within China's extent.
            if not name or not (73.0 <= lon <= 136.0) or not (3.0 <= lat <= 54.0) or level not in LEVELS:
                sys.exit(f"{path}:{n}: bad place {row}")
            places.append((name, lon, lat, level))
    return places


def assign_names(places):
    """(name, lon, lat) rows: official names, then short names level by level."""
    taken = {}
    counts = {}
    for name, *_ in places:
        counts[name] = counts.get(name, 0) + 1
    for name, lon, lat, level in places:
        if counts[name] > 1:
            if level in "PC":
                sys.exit(f"prefecture-level name listed twice: {name}")
            continue  # the same county or district name in two places
        taken[name] = (lon, lat)
    for level in LEVELS:
        shorts = {}
        for name, lon, lat, lv in places:
            s = short_name(name) if lv == level else None
            if s and s not in RESERVED_SHORT:
                shorts.setdefault(s, []).append((name, lon, lat))
        for s, named in shorts.items():
            # A city and the county around it (伊宁市, 伊宁县): the name
            # means the city.
            cities = [p for p in named if p[0].endswith("市")]
            if len(named) > 1 and len(cities) == 1:
                named = cities
            if len(named) == 1 and s not in taken:
                taken[s] = named[0][1:]
    return [(name, lon, lat) for name, (lon, lat) in taken.items()]


def write_database(rows, out):
    folder = os.path.dirname(os.path.abspath(out))
    os.makedirs(folder, exist_ok=True)
    # Built beside the target and moved into place in one step, so nothing
    # ever opens a half-written file.
    fd, tmp = tempfile.mkstemp(suffix=".tmp", dir=folder)
    os.close(fd)
    try:
        db = sqlite3.connect(tmp)
        db.execute("CREATE TABLE DATA (city TEXT NOT NULL, jingdu REAL, weidu REAL)")
        db.executemany("INSERT INTO DATA (city, jingdu, weidu) VALUES (?, ?, ?)", rows)
        db.execute("CREATE INDEX data_city ON DATA (city)")
        db.commit()
        db.close()
        os.chmod(tmp, 0o644)
        os.replace(tmp, out)
    except BaseException:
        os.unlink(tmp)
        raise


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: build_city_db.py cities.csv city.db")
    rows = assign_names(read_places(sys.argv[1]))
    write_database(rows, sys.argv[2])


if __name__ == "__main__":
    main()
