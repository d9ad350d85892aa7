#!/usr/bin/python3
"""Writes almanac/core/day_activity_texts.cpp: the suitable (宜) and unsuitable
(忌) activity texts of every month (by branch, 1 = 子 .. 12 = 亥) and every
sexagenary day (1 = 甲子 .. 60 = 癸亥).

The days of fixed_days.py are kept exactly as they stand. Every other day is
judged by the classical date-selection rules (see rules.md beside this file):

1. A quality score from the day officer of the month (建除十二神), the day's
   good gods (天德 月德 and their unions, 天赦 天愿 天恩 月恩 四相, the yellow
   path, 三合 六合 ...) and evil gods (月破/大耗, 受死, 月厌, 往亡, 四废 ...),
   all taken from the god tables of almanac/core/god_tables.cpp.
2. The kind of each day (bad day / rest-phrase day / two-list day) and its
   unsuitable phrase are chosen by a small integer programme that keeps the
   table's fixed totals (kinds per month, phrases per officer and per month)
   and, within them, puts the bad days on the worst-scored days and the
   two-list days on the best-scored ones. A 天愿 or 天赦 day is never a bad day.
3. The activity items of a day come from the gods that favour each activity,
   less those that an evil god of the day or the officer forbids; the
   forbidden ones make the unsuitable list of a two-list day.
4. Blanks and closing stops are distributed so that the whole table keeps the
   counts of each stored form.

Needs python3-scipy (Debian package) for the integer programme. Run from
anywhere:  /usr/bin/python3 tools/almanac/make_day_activity_texts.py
It prints how the generated table meets each whole-table count.
"""

import os
import random
import re
import sys
from collections import Counter, defaultdict

import numpy as np
from scipy.optimize import Bounds, LinearConstraint, milp

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, '..', '..'))
sys.path.insert(0, HERE)
from fixed_days import FIXED_DAYS  # noqa: E402

STEMS = '甲乙丙丁戊己庚辛壬癸'
BRANCHES = '子丑寅卯辰巳午未申酉戌亥'
OFFICERS = '建除满平定执破危成收开闭'


def stem_of(d):
    return (d - 1) % 10 + 1


def branch_of(d):
    return (d - 1) % 12 + 1


def officer_of(m, d):
    """建 on the day whose branch is the month's branch, then 除 满 ... 闭."""
    return OFFICERS[(branch_of(d) - m) % 12]


def pillar(d):
    return STEMS[stem_of(d) - 1] + BRANCHES[branch_of(d) - 1]


# ---------------------------------------------------------------- god tables

def read_god_tables():
    """The rows of god_tables.cpp: {table: [(name, [entries of 12 months])]}."""
    src = open(os.path.join(ROOT, 'almanac', 'core', 'god_tables.cpp'), encoding='utf-8').read()
    tables = {}
    for table in ('kGoodByBranch', 'kGoodByStem', 'kEvilByBranch'):
        body = re.search(table + r'\[\] = \{(.*?)\n\};', src, re.S).group(1)
        rows = re.findall(r'\{"([^"]+)、", "([^"]+)"\}', body)
        tables[table] = [(name, months.split(' ')) for name, months in rows]
    lists = {}
    for name in ('kHeavenWishDay', 'kHeavenPardonDay', 'kHeavenGraceDays', 'kFiveUnionDays',
                 'kCryBarkDays', 'kCryBarkPairDays'):
        values = re.search(name + r' = \{([^}]*)\}', src).group(1)
        lists[name] = [int(v) for v in values.split(',')]
    return tables, lists


def day_gods(tables, lists):
    """good[m][d], evil[m][d]: the sets of god names of every month-day."""
    good = defaultdict(set)
    evil = defaultdict(set)
    for m in range(1, 13):
        for d in range(1, 61):
            s, b = STEMS[stem_of(d) - 1], BRANCHES[branch_of(d) - 1]
            for name, months in tables['kGoodByStem']:
                if s in months[m - 1]:
                    good[m, d].add(name)
            for name, months in tables['kGoodByBranch']:
                if b in months[m - 1]:
                    good[m, d].add(name)
            for name, months in tables['kEvilByBranch']:
                if b in months[m - 1]:
                    evil[m, d].add(name)
            if lists['kHeavenWishDay'][m - 1] == d:
                good[m, d].add('天愿')
            if lists['kHeavenPardonDay'][m - 1] == d:
                good[m, d].add('天赦')
            for key, name in (('kHeavenGraceDays', '天恩'), ('kFiveUnionDays', '五合'),
                              ('kCryBarkDays', '鸣吠'), ('kCryBarkPairDays', '鸣吠对')):
                if d in lists[key]:
                    good[m, d].add(name)
    return good, evil


# 四废: the season's defeated pillars (春庚申辛酉, 夏壬子癸亥, 秋甲寅乙卯, 冬丙午丁巳).
FOUR_WASTE = {}
for months, days in (((3, 4, 5), (57, 58)), ((6, 7, 8), (49, 60)), ((9, 10, 11), (51, 52)), ((12, 1, 2), (43, 54))):
    for m in months:
        FOUR_WASTE[m] = days

# ------------------------------------------------------------------ scoring

VIRTUE_WEIGHTS = {
    '天赦': 4, '天愿': 4, '天德': 3, '月德': 3, '天德合': 2, '月德合': 2,
    '天恩': 1, '月恩': 1, '四相': 1, '五合': 0.5, '月空': 0.5,
    '三合': 0.5, '六合': 0.5, '天喜': 0.5, '天马': 0.5, '驿马': 0.5, '生气': 0.5,
    '五富': 0.5, '天仓': 0.5, '母仓': 0.5, '临日': 0.5, '解神': 0.5,
    '青龙': 1, '明堂': 1, '金匮': 1, '天福': 1, '玉堂': 1, '司命': 1,
}
EVIL_WEIGHTS = {
    '大耗': 3, '受死': 3, '月厌': 2, '往亡': 2, '月刑': 1, '月害': 1, '厌对': 1,
    '天贼': 1, '劫煞': 1, '灾煞': 1, '月煞': 1, '天吏': 1,
    '天刑': 0.5, '朱雀': 0.5, '白虎': 0.5, '天牢': 0.5, '元武': 0.5, '勾陈': 0.5,
}
# 建除: 除 定 成 开 favoured, 破 闭 worst (月破 is scored through 大耗).
OFFICER_WEIGHTS = {'建': -0.5, '除': 1, '满': 0.5, '平': -0.5, '定': 1, '执': 0,
                   '破': -2, '危': -0.5, '成': 1.5, '收': 0, '开': 1, '闭': -1.5}
# The four 德 cover most baleful influences of their day.
DE = ('天德', '月德', '天德合', '月德合')


def score(m, d, good, evil):
    s = OFFICER_WEIGHTS[officer_of(m, d)]
    s += sum(VIRTUE_WEIGHTS.get(g, 0.25) for g in good[m, d])
    penalty = sum(EVIL_WEIGHTS.get(e, 0.25) for e in evil[m, d])
    if any(g in good[m, d] for g in DE):
        penalty /= 2
    s -= penalty
    if d in FOUR_WASTE[m]:
        s -= 6
    return s


# ------------------------------------------------------- the table's totals

KINDS = ('bad', 'rest', 'two')
CATEGORIES = ('余事无取', '余事不利', '诸事不宜', '一概无取', '诸事不利', '诸事无取', 'activity')
KIND_OF = {'余事无取': 'rest', '余事不利': 'rest', '诸事不宜': 'bad', '一概无取': 'bad',
           '诸事不利': 'bad', '诸事无取': 'bad', 'activity': 'two'}

# Days of each kind per month: bad, rest-phrase, two-list.
MONTH_KINDS = {1: (20, 24, 16), 2: (17, 35, 8), 3: (12, 36, 12), 4: (17, 34, 9), 5: (18, 30, 12),
               6: (12, 39, 9), 7: (14, 40, 6), 8: (14, 44, 2), 9: (16, 34, 10), 10: (13, 33, 14),
               11: (20, 34, 6), 12: (15, 36, 9)}
# Unsuitable contents per officer over the twelve months, in CATEGORIES order.
OFFICER_CATEGORIES = {
    '建': (25, 2, 12, 4, 4, 0, 13), '除': (36, 5, 0, 13, 0, 0, 6), '满': (35, 9, 0, 0, 3, 0, 13),
    '平': (31, 0, 16, 6, 4, 0, 3), '定': (41, 0, 9, 1, 0, 0, 9), '执': (30, 0, 3, 18, 0, 3, 6),
    '破': (22, 4, 20, 14, 0, 0, 0), '危': (35, 6, 3, 9, 0, 0, 7), '成': (27, 0, 2, 1, 0, 0, 30),
    '收': (30, 5, 4, 12, 0, 0, 9), '开': (37, 4, 2, 0, 0, 0, 17), '闭': (29, 6, 15, 9, 1, 0, 0),
}
# Phrases held to an exact count per month (months absent hold none).
MONTH_PHRASES = {
    '余事不利': {1: 6, 2: 27, 8: 1, 10: 1, 11: 1, 12: 5},
    '诸事不利': {7: 4, 8: 5, 9: 3},
    '诸事无取': {9: 3},
}
# Column 1 blank texts: " " 127, "  " 59, "   " 2.
BLANK_FORMS = {' ': 127, '  ': 59, '   ': 2}
# Column 1 texts naming 祭祀 alone, by stored form.
OFFERING_FORMS = {'祭祀。 ': 81, '祭祀。': 53, '祭祀 ': 28, '祭祀。  ': 9, '祭祀  ': 7,
                  '祭祀. ': 2, '祭祀 。 ': 2, ' 祭祀 ': 1}
# Column 1 activity texts by trailing blanks (none, one, two).
TRAILING_BLANKS = {0: 198, 1: 302, 2: 32}
REST_WITH_BLANK = 7  # "余事无取。 "


def kind_of_fixed(c1, c2):
    if c1.strip() == '':
        return 'bad'
    if c2.strip().rstrip('。') in ('余事无取', '余事不利'):
        return 'rest'
    return 'two'


def category_of_fixed(c1, c2):
    k = kind_of_fixed(c1, c2)
    return 'activity' if k == 'two' else c2.strip().rstrip('。')


def choose_categories(free, fixed, scores, good):
    """The integer programme of step 2: {(m, d): category} for the free days."""
    cats = CATEGORIES
    index = {}
    for i, day in enumerate(free):
        for j, c in enumerate(cats):
            index[i, j] = len(index)
    n = len(index)
    cost = np.zeros(n)
    upper = np.ones(n)
    for i, (m, d) in enumerate(free):
        s = scores[m, d]
        for j, c in enumerate(cats):
            k = KIND_OF[c]
            # Small fixed tie-breaks make the optimum unique, so reruns agree.
            tie = ((m * 61 + d) * 7 + j * 13) % 101 / 10000.0
            cost[index[i, j]] = (s if k == 'bad' else -s if k == 'two' else 0.0) + tie
            if k == 'bad' and ({'天愿', '天赦'} & good[m, d]):
                upper[index[i, j]] = 0
    rows, lo, hi = [], [], []

    def add(coeffs, low, high):
        row = np.zeros(n)
        for k in coeffs:
            row[k] = 1
        rows.append(row)
        lo.append(low)
        hi.append(high)

    for i in range(len(free)):
        add([index[i, j] for j in range(len(cats))], 1, 1)
    fixed_cat = Counter()
    fixed_kind = Counter()
    fixed_month_cat = Counter()
    for (m, d), (c1, c2) in fixed.items():
        c = category_of_fixed(c1, c2)
        fixed_cat[officer_of(m, d), c] += 1
        fixed_kind[m, KIND_OF[c]] += 1
        fixed_month_cat[m, c] += 1
    for o in OFFICERS:
        for j, c in enumerate(cats):
            want = OFFICER_CATEGORIES[o][j] - fixed_cat[o, c]
            add([index[i, j] for i, (m, d) in enumerate(free) if officer_of(m, d) == o], want, want)
    for m in range(1, 13):
        for kk, k in enumerate(KINDS):
            want = MONTH_KINDS[m][kk] - fixed_kind[m, k]
            add([index[i, j] for i, (mm, d) in enumerate(free) if mm == m
                 for j, c in enumerate(cats) if KIND_OF[c] == k], want, want)
        for c, per_month in MONTH_PHRASES.items():
            j = cats.index(c)
            want = per_month.get(m, 0) - fixed_month_cat[m, c]
            add([index[i, j] for i, (mm, d) in enumerate(free) if mm == m], want, want)
        # 诸事不宜 stands in every month but 午, 一概无取 in all twelve.
        j = cats.index('诸事不宜')
        coeffs = [index[i, j] for i, (mm, d) in enumerate(free) if mm == m]
        if m == 7:
            add(coeffs, 0, 0)
        else:
            add(coeffs, max(0, 1 - fixed_month_cat[m, '诸事不宜']), np.inf)
        j = cats.index('一概无取')
        add([index[i, j] for i, (mm, d) in enumerate(free) if mm == m],
            max(0, 1 - fixed_month_cat[m, '一概无取']), np.inf)
    res = milp(cost, constraints=LinearConstraint(np.array(rows), lo, hi),
               integrality=np.ones(n), bounds=Bounds(np.zeros(n), upper))
    if res.x is None:
        raise SystemExit('no assignment keeps the totals: ' + res.message)
    out = {}
    for i, day in enumerate(free):
        for j, c in enumerate(cats):
            if res.x[index[i, j]] > 0.5:
                out[day] = c
    return out


# ------------------------------------------------------------ activity items

# The items in their usual order.
ITEM_ORDER = ('祭祀', '祈福', '出行', '入学', '上官赴任', '订婚', '嫁娶', '移徙', '安床',
              '修造动土', '开市', '立卷交易', '纳财', '破土', '安葬', '启攒')
UNSUITABLE_ORDER = ITEM_ORDER + ('疗病', '乘船渡水')

# What favours each activity: gods of the day and officers.
FAVOURED_BY = {
    '祈福': ({'天德', '月德', '天德合', '月德合', '天赦', '天愿', '天恩', '月恩', '四相', '解神'}, '满定成开'),
    '出行': ({'驿马', '天马', '天德', '月德', '四相'}, '建定成开'),
    '入学': ({'天喜', '月恩'}, '定成开'),
    '上官赴任': ({'天德', '月德', '天德合', '月德合', '天恩', '月恩', '四相', '天喜', '驿马', '天马',
              '天赦', '天愿'}, '开'),
    '订婚': ({'三合', '六合', '五合', '天喜', '天德', '月德', '天愿'}, '定成'),
    '嫁娶': ({'天喜', '三合', '六合', '天德', '月德', '天愿'}, '成'),
    '移徙': ({'驿马', '天马', '天德', '月德', '月恩', '天赦'}, '成开'),
    '安床': ({'生气'}, '危'),
    '修造动土': ({'天德', '月德', '天德合', '月德合', '月空', '生气', '天赦'}, '成'),
    '开市': ({'五富', '天仓', '天喜', '月恩'}, '满成开'),
    '立卷交易': ({'五富', '天仓', '母仓', '三合', '六合', '月恩'}, '满定成开收'),
    '纳财': ({'五富'}, '收'),
    '破土': ({'鸣吠对', '鸣吠'}, '除'),
    '安葬': ({'鸣吠', '鸣吠对'}, '闭'),
    '启攒': ({'鸣吠对'}, ''),
}
# What each evil god and officer forbids.
FORBIDDEN_BY = {
    '土府': ('修造动土', '破土', '启攒'), '土符': ('修造动土', '破土', '启攒'),
    '地贼': ('破土', '安葬', '启攒'),
    '往亡': ('出行', '上官赴任', '嫁娶', '移徙'), '归忌': ('移徙', '嫁娶'),
    '月厌': ('嫁娶', '出行', '移徙'), '厌对': ('嫁娶', '订婚'), '月害': ('订婚', '嫁娶', '疗病'),
    '天吏': ('上官赴任',), '大耗': ('开市', '立卷交易', '纳财'), '小耗': ('开市', '立卷交易'),
    '九空': ('开市', '立卷交易', '出行'), '九坎': ('乘船渡水',), '九焦': ('修造动土',),
    '天瘟': ('疗病', '修造动土'), '死气': ('疗病',), '死神': ('疗病',), '游祸': ('祈福', '祭祀', '疗病'),
    '天贼': ('开市', '出行'), '月煞': ('修造动土', '嫁娶'), '劫煞': ('上官赴任', '移徙'), '月刑': ('上官赴任',),
    '灾煞': ('移徙',), '咸池': ('嫁娶',), '卧尸': ('安床',), '神隔': ('祈福', '祭祀'),
    '人隔': ('嫁娶', '订婚'), '受死': ('出行', '嫁娶', '移徙', '修造动土'),
}
# 建不开仓, 满莫服药, 危不行船, 收不安葬, 开不安葬, 闭不开张, 执不出财.
OFFICER_FORBIDS = {'建': ('开市', '修造动土', '破土'), '满': ('疗病',), '危': ('乘船渡水',),
                   '收': ('安葬',), '开': ('安葬', '破土'), '闭': ('开市',),
                   '执': ('出行', '移徙', '开市')}


# The day of the table's longest text (97 bytes, fourteen items): 亥 month, 乙卯.
FULLEST_DAY = (12, 52)
# Every other day names at most thirteen items, 祭祀 included.
MOST_OTHER_ITEMS = 13

# How many cells of the whole table name each item (祭祀 and 修造动土 count
# the fixed days whose mistyped 祀 and 修造劫土 were mended).
SUITABLE_COUNTS = {'祭祀': 439, '上官赴任': 235, '订婚': 207, '出行': 198, '修造动土': 195, '嫁娶': 169,
                   '移徙': 188, '祈福': 201, '立卷交易': 184, '安葬': 139, '破土': 102, '开市': 153,
                   '入学': 111, '启攒': 57, '安床': 26, '纳财': 8}
UNSUITABLE_COUNTS = {'祭祀': 12, '上官赴任': 27, '订婚': 34, '出行': 37, '修造动土': 37, '嫁娶': 60,
                     '移徙': 32, '祈福': 4, '立卷交易': 16, '安葬': 28, '破土': 64, '开市': 11,
                     '启攒': 25, '安床': 9, '疗病': 12, '乘船渡水': 9, '入学': 0, '纳财': 0}


def split_items(text):
    return [it for it in re.split('[、。.]', text.replace(' ', '')) if it]


def ban_strength(m, d, item, evil):
    """How many of the day's evil gods and its officer forbid the item."""
    n = 1 if item in OFFICER_FORBIDS.get(officer_of(m, d), ()) else 0
    return n + sum(1 for e in evil[m, d] if item in FORBIDDEN_BY.get(e, ()))


def favour(m, d, item, good):
    """How strongly the day favours the item."""
    o = officer_of(m, d)
    if item == '祭祀':
        # The rite of any day not bad, save the 建 day, whose 土府 stands on
        # the month's own branch.
        return (0 if o == '建' else 2) + 0.5 * len(set(DE) & good[m, d])
    gods, officers = FAVOURED_BY[item]
    f = 2 * len(gods & good[m, d]) + (1.5 if o in officers else 0) + (1 if OFFICER_FAVOURS[o] == item else 0)
    return f


def forbidden_items(m, d, evil):
    out = set(OFFICER_FORBIDS.get(officer_of(m, d), ()))
    for e in evil[m, d]:
        out.update(FORBIDDEN_BY.get(e, ()))
    return out


def ordered(items, order):
    return [i for i in order if i in items]


# ------------------------------------------------------------------ building

def build():
    tables, lists = read_god_tables()
    good, evil = day_gods(tables, lists)
    fixed = {(m, d): (c1, c2) for m, d, c1, c2 in FIXED_DAYS}
    assert len(fixed) == len(FIXED_DAYS)
    free = [(m, d) for m in range(1, 13) for d in range(1, 61) if (m, d) not in fixed]
    scores = {(m, d): score(m, d, good, evil) for m in range(1, 13) for d in range(1, 61)}
    category = choose_categories(free, fixed, scores, good)

    fixed_items = {1: Counter(), 2: Counter()}
    for c1, c2 in fixed.values():
        for it in split_items(c1):
            fixed_items[1][it] += 1
        if kind_of_fixed(c1, c2) == 'two':
            for it in split_items(c2):
                fixed_items[2][it] += 1

    activity_days = sorted(day for day in free if KIND_OF[category[day]] != 'bad')
    two_list_days = [day for day in activity_days if category[day] == 'activity']
    rest_days = [day for day in activity_days if category[day] != 'activity']

    # Unsuitable lists of the two-list days: each item goes to the days on
    # which the most rules forbid it, as many as the table holds.
    items2 = {day: set() for day in two_list_days}
    quota = {item: UNSUITABLE_COUNTS[item] - fixed_items[2][item] for item in UNSUITABLE_ORDER}
    # First every day its most strongly forbidden item that the table still
    # has room for, the days with the fewest choices first.
    def choices(day):
        return [it for it in UNSUITABLE_ORDER if quota[it] > 0 and ban_strength(*day, it, evil) > 0]
    for day in sorted(two_list_days, key=lambda x: (len(choices(x)), x)):
        options = choices(day) or [it for it in UNSUITABLE_ORDER if ban_strength(*day, it, evil) > 0]
        if not options:
            options = [max(UNSUITABLE_ORDER, key=lambda it: (quota[it], -UNSUITABLE_ORDER.index(it)))]
        best = max(options, key=lambda it: (ban_strength(*day, it, evil), quota[it], -UNSUITABLE_ORDER.index(it)))
        items2[day].add(best)
        quota[best] -= 1
    # Then each item to the days on which the most rules forbid it.
    for item in UNSUITABLE_ORDER:
        ranked = sorted((day for day in two_list_days
                         if ban_strength(*day, item, evil) > 0 and item not in items2[day] and len(items2[day]) < 7),
                        key=lambda x: (-ban_strength(*x, item, evil), scores[x], x))
        for day in ranked[:max(0, quota[item])]:
            items2[day].add(item)
            quota[item] -= 1

    # The 破 days (月破: 宜破屋坏垣, 余事勿取), then the 闭 days, then the
    # poorest of the other rest-phrase days name 祭祀 alone, as many as the
    # table holds.
    fixed_offering = sum(1 for c1, c2 in fixed.values() if split_items(c1) == ['祭祀'])
    want_offering = sum(OFFERING_FORMS.values()) - fixed_offering
    first = {'破': 0, '闭': 1}
    offering = set(sorted(rest_days, key=lambda x: (first.get(officer_of(*x), 2), scores[x], x))[:want_offering])

    # Suitable lists of the other days: each item goes to the days that most
    # favour it among those where nothing forbids it.
    def allowed(day, item):
        return item not in forbidden_items(*day, evil) and item not in items2.get(day, ())

    items1 = {day: set() for day in activity_days if day not in offering}
    # The fullest day names every item that nothing forbids it.
    assert FULLEST_DAY in items1, 'the fullest day must carry an activity list'
    items1[FULLEST_DAY] = {item for item in ITEM_ORDER if allowed(FULLEST_DAY, item)}
    for item in ITEM_ORDER:
        if item == '祭祀':
            continue
        want = SUITABLE_COUNTS[item] - fixed_items[1][item] - (item in items1[FULLEST_DAY])
        ranked = sorted((day for day in items1
                         if day != FULLEST_DAY and allowed(day, item) and len(items1[day]) < MOST_OTHER_ITEMS - 1),
                        key=lambda x: (-favour(*x, item, good), -scores[x], x))
        for day in ranked[:max(0, want)]:
            items1[day].add(item)
    for day in items1:
        if not items1[day]:
            choices = [it for it in ITEM_ORDER[1:] if allowed(day, it)] or ['入学']
            items1[day].add(max(choices, key=lambda it: (favour(*day, it, good), -ITEM_ORDER.index(it))))
    # 祭祀 is held back by its own 忌 list only (the count it must reach leaves
    # room for little else), so a day never favours and forbids the rite at once.
    want = SUITABLE_COUNTS['祭祀'] - fixed_items[1]['祭祀'] - len(offering) - ('祭祀' in items1[FULLEST_DAY])
    ranked = sorted((day for day in items1 if day != FULLEST_DAY and '祭祀' not in items2.get(day, ())),
                    key=lambda x: (-favour(*x, '祭祀', good), -scores[x], x))
    for day in ranked[:max(0, want)]:
        items1[day].add('祭祀')
    for day in offering:
        items1[day] = {'祭祀'}

    rng = random.Random(20260214)
    texts = dict(fixed)

    # Bad days: the blank forms that the fixed days leave.
    bad_days = sorted(day for day in free if KIND_OF[category[day]] == 'bad')
    forms = []
    fixed_blanks = Counter(c1 for c1, c2 in fixed.values() if c1.strip() == '')
    for form, count in BLANK_FORMS.items():
        forms += [form] * (count - fixed_blanks[form])
    assert len(forms) == len(bad_days), (len(forms), len(bad_days))
    rng.shuffle(forms)
    for day, form in zip(bad_days, forms):
        texts[day] = (form, category[day] + '。')

    # 祭祀 alone, by the forms the fixed days leave.
    fixed_forms = Counter(c1 for c1, c2 in fixed.values())
    forms = []
    for form, count in OFFERING_FORMS.items():
        forms += [form] * (count - fixed_forms[form])
    offering_days = sorted(offering)
    assert len(forms) == len(offering_days), (len(forms), len(offering_days))
    rng.shuffle(forms)
    suitable = {day: form for day, form in zip(offering_days, forms)}

    # Other activity texts: closed by "。" and the trailing blanks left over.
    fixed_tail = Counter()
    for c1, c2 in fixed.values():
        if c1.strip() == '':
            continue
        fixed_tail[len(c1) - len(c1.rstrip(' '))] += 1
    for form in forms:
        fixed_tail[len(form) - len(form.rstrip(' '))] += 1
    others = sorted(day for day in items1 if day not in offering)
    tails = []
    for n, count in TRAILING_BLANKS.items():
        tails += [n] * (count - fixed_tail[n])
    assert len(tails) == len(others), (len(tails), len(others))
    rng.shuffle(tails)
    # The fullest day closes with one blank, which makes its 97 bytes.
    at = others.index(FULLEST_DAY)
    if tails[at] != 1:
        swap = min((i for i, n in enumerate(tails) if n == 1), key=lambda i: abs(i - at))
        tails[at], tails[swap] = tails[swap], tails[at]
    for day, n in zip(others, tails):
        suitable[day] = '、'.join(ordered(items1[day], ITEM_ORDER)) + '。' + ' ' * n

    rest_days = sorted(day for day in items1 if KIND_OF[category[day]] == 'rest')
    fixed_rest_blank = sum(1 for c1, c2 in fixed.values() if c2 == '余事无取。 ')
    plain = [day for day in rest_days if category[day] == '余事无取']
    with_blank = set(rng.sample(plain, REST_WITH_BLANK - fixed_rest_blank))
    for day in items1:
        c = category[day]
        if c == 'activity':
            unsuitable = '、'.join(ordered(items2[day], UNSUITABLE_ORDER)) + '。'
        else:
            unsuitable = c + '。' + (' ' if day in with_blank else '')
        texts[day] = (suitable[day], unsuitable)
    assert len(texts) == 720
    return texts, good, evil, category


# The item the officer's rhyme favours (建宜出行, 除可服药, 满可肆市, 平可涂泥,
# 定宜入学, 执可捕捉, 破宜治病, 危可捕鱼, 成可入学, 收宜纳财, 开可求仕, 闭可安葬).
OFFICER_FAVOURS = {'建': '出行', '除': '破土', '满': '开市', '平': '修造动土', '定': '入学',
                   '执': '立卷交易', '破': '破土', '危': '安床', '成': '入学', '收': '立卷交易',
                   '开': '上官赴任', '闭': '安葬'}


# ------------------------------------------------------------------ checking

def report(texts, good):
    """Prints how the table meets the whole-table counts."""
    kinds = Counter()
    officer_cats = Counter()
    c1_forms = Counter()
    items = Counter()
    for (m, d), (c1, c2) in texts.items():
        assert c1 != '' and c2 != ''
        k = kind_of_fixed(c1, c2)
        kinds[m, k] += 1
        officer_cats[officer_of(m, d), category_of_fixed(c1, c2)] += 1
        if k == 'bad':
            assert {'天愿', '天赦'}.isdisjoint(good[m, d]), (m, d)
            c1_forms['blank ' + repr(c1)] += 1
        else:
            body = c1.strip(' ')
            tail = len(c1) - len(c1.rstrip(' '))
            c1_forms['tail %d' % tail] += 1
            for it in re.split('[、。]', body.replace(' ', '')):
                if it:
                    items[1, it] += 1
        if officer_of(m, d) in '破闭':
            assert k != 'two', (m, d)
        if k == 'two':
            for it in re.split('[、。]', c2.replace(' ', '')):
                if it:
                    items[2, it] += 1
    ok = True
    for m in range(1, 13):
        got = tuple(kinds[m, k] for k in KINDS)
        if got != MONTH_KINDS[m]:
            ok = False
            print('month', m, 'kinds', got, 'want', MONTH_KINDS[m])
    for o in OFFICERS:
        got = tuple(officer_cats[o, c] for c in CATEGORIES)
        if got != OFFICER_CATEGORIES[o]:
            ok = False
            print('officer', o, got, 'want', OFFICER_CATEGORIES[o])
    print('kinds per month and unsuitable contents per officer:', 'kept' if ok else 'NOT kept')
    print('column 1 forms:', dict(sorted(c1_forms.items())))
    print('distinct texts: column 1 %d, column 2 %d' % (
        len({c1 for c1, c2 in texts.values()}), len({c2 for c1, c2 in texts.values()})))
    width = max((sum(2 if ord(ch) > 127 else 1 for ch in c1), m, d) for (m, d), (c1, c2) in texts.items())
    print('longest column 1 text: %d bytes (month %d, day %d)' % width)
    both = {c1 for c1, c2 in texts.values()} & {c2 for c1, c2 in texts.values()}
    print('texts in both columns:', sorted(both))
    groups = defaultdict(list)
    for (m, d), cells in texts.items():
        groups[m, officer_of(m, d)].append(cells)
    for strip in (True, False):
        same2 = sum(1 for g in groups.values() if len({(c2.strip(' ') if strip else c2) for c1, c2 in g}) == 1)
        same1 = sum(1 for g in groups.values() if len({(c1.strip(' ') if strip else c1) for c1, c2 in g}) == 1)
        print('groups of five sharing one text%s: column 2 %d, column 1 %d' % (
            ' (blanks ignored)' if strip else '', same2, same1))
    for col in (1, 2):
        print('items of column %d:' % col,
              ', '.join('%s %d' % (it, n) for (c, it), n in sorted(items.items(), key=lambda x: -x[1]) if c == col))


# ------------------------------------------------------------------- writing

def c_string(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def write(texts):
    lines = [
        '// Generated by tools/almanac/make_day_activity_texts.py from its rules and',
        '// tools/almanac/fixed_days.py; edit those and run it again, not this file.',
        '#include "almanac/core/day_activity_texts.h"',
        '',
        '#include <stdexcept>',
        '',
        'namespace qv {',
        'namespace {',
        '',
        '// [month 子..亥][day 甲子..癸亥]: suitable, unsuitable.',
        'constexpr const char* kTexts[12][60][2] = {',
    ]
    for m in range(1, 13):
        lines.append('    {  // %d %s' % (m, BRANCHES[m - 1]))
        for d in range(1, 61):
            c1, c2 = texts[m, d]
            lines.append('        {%s, %s},  // %d %s %s' % (c_string(c1), c_string(c2), d, pillar(d), officer_of(m, d)))
        lines.append('    },')
    lines += [
        '};',
        '',
        '}  // namespace',
        '',
        'std::string_view day_activity_text(int month_index, int sexagenary_day, int column) {',
        '    if (month_index < 1 || month_index > 12 || sexagenary_day < 1 || sexagenary_day > 60 || column < 1 || column > 2) {',
        '        throw std::out_of_range("day_activity_text: index outside the table");',
        '    }',
        '    return kTexts[month_index - 1][sexagenary_day - 1][column - 1];',
        '}',
        '',
        '}  // namespace qv',
    ]
    path = os.path.join(ROOT, 'almanac', 'core', 'day_activity_texts.cpp')
    with open(path, 'w', encoding='utf-8') as f:
        f.write('\n'.join(lines) + '\n')
    print('wrote', path)


def main():
    texts, good, evil, category = build()
    report(texts, good)
    write(texts)


if __name__ == '__main__':
    main()
