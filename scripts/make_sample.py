#!/usr/bin/env python3
"""Writes the Sample league as a program directory, or large statistics files
for a benchmark. Deterministic: the same options give the same bytes.

  make_sample.py                      the Sample league into sample/
  make_sample.py --out DIR            the Sample league into DIR
  make_sample.py --stats-only --players 20000 --weeks 3 --out DIR
                                      only the statistics files, in DIR
  make_sample.py --teams 12 --roster 99 --season 25 --weeks 25 --players 1500 --out DIR
                                      a large league of the same kind, in DIR
  make_sample.py --teams 99 --roster 101 --season 25 --weeks 25 --players 32767 --every-week --quick --out DIR
                                      the largest league the files allow: every week's
                                      player file holds 32,767 records

Every league text file is Windows-1252 with CR LF line ends, one value per
line: texts in double quotes, bare numbers, #TRUE#/#FALSE#.
"""
import argparse
import os
import random
import struct

LEAGUE_ID = "Sample"
DATA_DIR = "Sample"
SCORING = "Sample Scoring"
FORMAT = "Sample Format"
SEASON_WEEKS = 16
TEAMS = 8
ROSTER = 15          # 11 hitters and 4 pitchers per team
ACTIVE = 12

# Pro teams: the league's code and, for three of them, the statistics
# files' own spelling that the team-code conversion turns into it.
PRO_TEAMS = ["HBR", "LKS", "MRW", "PNX", "QRY", "RVN", "SLT", "TMB", "VLE", "WDG", "YRK", "ZEF"]
STATS_SPELLING = {"HBR": "HB", "LKS": "LK", "MRW": "MW"}

# Offensive positions (description, code as the files spell it, maximum);
# a star marks an alias of the last unstarred code above it.
OFF_POSITIONS = [("Catcher", "C", "2"), ("First Base", "1B", "1"), ("Second Base", "2B", "1"),
                 ("Third Base", "3B", "1"), ("Shortstop", "SS", "1"), ("Outfield", "OF", "4"),
                 ("Left Field", "LF*", "0"), ("Center Field", "CF*", "0"), ("Right Field", "RF*", "0"),
                 ("Designated Hitter", "DH", "1")]
DEF_POSITIONS = [("Starting Pitcher", "SP", "5"), ("Relief Pitcher", "RP", "3"), ("Closer", "CL*", "0")]
LEAGUE_POSITION = {"LF": "OF", "CF": "OF", "RF": "OF", "CL": "RP"}

OFF_PLAYS = [("Singles", "1B", "1"), ("Doubles", "2B", "2"), ("Triples", "3B", "3"), ("Home Runs", "HR", "4"),
             ("Runs", "R", "1"), ("Runs Batted In", "RBI", "1"), ("Walks and Hit by Pitch", "BB", "1"),
             ("Stolen Bases", "SB", "2"), ("Strikeouts", "K", "-0.5"), ("Caught Stealing", "CS", "-1")]
DEF_PLAYS = [("Innings Pitched", "IP", "1"), ("Wins", "W", "5"), ("Losses", "L", "-3"), ("Saves", "SV", "5"),
             ("Strikeouts", "K", "1"), ("Earned Runs", "ER", "-1"), ("Hits Allowed", "H", "-0.5"),
             ("Walks Allowed", "BB", "-0.5")]

# Statistics file columns (1-based start, length). Offense: eleven count
# columns of four characters from column 42; HBP adds into play 7 with BB.
NAME, ID, POS, TEAM, GAMES = (1, 20), (22, 5), (28, 4), (33, 4), (38, 3)
OFF_COLUMNS = ["1B", "2B", "3B", "HR", "R", "RBI", "BB", "HBP", "SB", "K", "CS"]
OFF_PLAY_OF_COLUMN = [1, 2, 3, 4, 5, 6, 7, 7, 8, 9, 10]
DEF_COLUMNS = ["IP", "W", "L", "SV", "K", "ER", "H", "BB"]   # IP six wide at 42, the others four wide from 48
ELIG_COLUMNS = [("C", 1), ("1B", 2), ("2B", 3), ("3B", 4), ("SS", 5), ("OF", 6), ("DH", 10), ("SP", 101),
                ("RP", 102)]
HEADER_LINES = 2

FIRST = ["Alder", "Bram", "Cosmo", "Dace", "Elric", "Fenn", "Gage", "Hollis", "Ivo", "Jory", "Kell", "Lark",
         "Milo", "Nash", "Orrin", "Pell", "Quin", "Rook", "Soren", "Tavin", "Ulric", "Vance", "Wren", "Yarrow",
         "Zeb", "Ambrose", "Birch", "Corwin", "Dorian", "Emrys"]
LAST_A = ["Ash", "Bram", "Cold", "Dun", "Elm", "Fair", "Gold", "Hart", "Iron", "Kest", "Lang", "Marl", "North",
          "Oak", "Pike", "Quill", "Rush", "Stone", "Thorn", "Vale", "Wick", "Yew"]
LAST_B = ["ford", "wick", "more", "ley", "ton", "by", "field", "stead", "worth", "combe", "holt", "mere"]
MANAGERS = ["Pell Ashcombe", "Rook Fairholt", "Wren Marlby", "Ivo Thornmere", "Lark Quillton", "Soren Valeworth",
            "Milo Kestfield", "Fenn Duncombe"]
TEAM_NAMES = ["Ashcombe Anchors", "Fairholt Foxes", "Marlby Mariners", "Thornmere Thistles", "Quillton Quails",
              "Valeworth Vipers", "Kestfield Kites", "Duncombe Drakes"]
# Further teams of a larger league.
MORE_TEAM_NAMES = ["Langmere Larks", "Pikeford Pumas", "Rushby Rams", "Stoneworth Stags", "Wickholt Wolves",
                   "Yewstead Yaks", "Goldcombe Geese", "Hartley Herons"]
MORE_MANAGERS = ["Quin Langmere", "Vance Pikeford", "Zeb Rushby", "Dace Stoneworth", "Gage Wickholt",
                 "Hollis Yewstead", "Kell Goldcombe", "Nash Hartley"]


def team_and_manager(t):
    """The name and manager of team t: the named teams first, then made-up ones."""
    named = list(zip(TEAM_NAMES + MORE_TEAM_NAMES, MANAGERS + MORE_MANAGERS))
    if t < len(named):
        return named[t]
    k = t - len(named)
    town = LAST_A[k % len(LAST_A)] + LAST_B[(k // len(LAST_A)) % len(LAST_B)]
    return "%s %d" % (town, k + 1), "%s %s" % (FIRST[k % len(FIRST)], town)


def text_line(value):
    return '"' + value.replace('"', "'") + '"'


def write_values(path, values):
    """values: str -> quoted text, bool -> truth value, int/float -> bare number, ('bare', s) -> s."""
    lines = []
    for v in values:
        if isinstance(v, bool):
            lines.append("#TRUE#" if v else "#FALSE#")
        elif isinstance(v, str):
            lines.append(text_line(v))
        elif isinstance(v, tuple):
            lines.append(v[1])
        else:
            lines.append(str(v))
    write_lines(path, lines)


def write_lines(path, lines):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write("".join(line + "\r\n" for line in lines).encode("cp1252"))


def fixed(text, width):
    return text[:width].ljust(width)


# ---- players --------------------------------------------------------------------

def make_players(count, rng):
    """Hitters and pitchers (two thirds hitters), invented names, unique where the count allows."""
    players = []
    used = set()
    hitter_positions = ["C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "OF", "DH", "C", "SS", "CF"]
    pitcher_positions = ["SP", "SP", "RP", "SP", "RP", "CL"]
    for i in range(count):
        for _ in range(20):
            name = "%s%s, %s" % (rng.choice(LAST_A), rng.choice(LAST_B), rng.choice(FIRST))
            if name not in used or len(used) > count:
                break
        used.add(name)
        pitcher = i % 3 == 2
        if pitcher:
            pos = pitcher_positions[(i // 3) % len(pitcher_positions)]
        else:
            pos = hitter_positions[i % len(hitter_positions)]
        players.append({
            "name": fixed(name, 20).rstrip(),
            # IDs stay within 1..10000, the range the import looks players up in
            "id": 1001 + i if count <= 9000 else 1 + (i % 10000),
            "pos": pos,
            "team": PRO_TEAMS[i % len(PRO_TEAMS)],
            "pitcher": pitcher,
        })
    return players


def hitter_week(rng):
    games = rng.choice([3, 4, 5, 5, 6, 6, 6, 7] if EVERY_WEEK else [0, 3, 4, 5, 5, 6, 6, 6, 7])
    pa = sum(rng.randint(3, 5) for _ in range(games))
    singles = sum(1 for _ in range(pa) if rng.random() < 0.15)
    doubles = sum(1 for _ in range(pa) if rng.random() < 0.045)
    triples = sum(1 for _ in range(pa) if rng.random() < 0.005)
    hr = sum(1 for _ in range(pa) if rng.random() < 0.03)
    bb = sum(1 for _ in range(pa) if rng.random() < 0.08)
    hbp = sum(1 for _ in range(pa) if rng.random() < 0.01)
    k = sum(1 for _ in range(pa) if rng.random() < 0.2)
    sb = sum(1 for _ in range(games) if rng.random() < 0.1)
    cs = sum(1 for _ in range(games) if rng.random() < 0.03)
    runs = hr + sum(1 for _ in range(singles + doubles + triples + bb) if rng.random() < 0.35)
    rbi = hr + sum(1 for _ in range(singles + doubles + triples) if rng.random() < 0.4)
    return [games, singles, doubles, triples, hr, runs, rbi, bb, hbp, sb, k, cs]


def quick_hitter_week(rng):
    """A hitter's week with one draw per count: for files of tens of thousands of lines."""
    games = rng.randint(1, 7) if EVERY_WEEK else rng.choice([0, 3, 4, 5, 6, 7])
    r = rng.randint
    return [games, r(0, games * 2), r(0, games), r(0, 1), r(0, games // 2), r(0, games), r(0, games), r(0, games),
            r(0, 1), r(0, 1), r(0, games * 2), r(0, 1)]


def quick_pitcher_week(rng, pos):
    games = rng.randint(1, 2) if EVERY_WEEK else rng.choice([0, 1, 2])
    outs = rng.randint(3, 24) * games
    r = rng.randint
    return [games, outs, r(0, games), r(0, games), r(0, 1) if pos == "CL" else 0, r(0, outs // 3), r(0, outs // 4),
            r(0, outs // 3), r(0, outs // 6)]


def pitcher_week(rng, pos):
    """games, outs, W, L, SV, K, ER, H, BB; innings are kept as outs."""
    if pos == "SP":
        games = rng.choice([1, 1, 2] if EVERY_WEEK else [0, 1, 1, 2])
        outs = sum(rng.randint(12, 24) for _ in range(games))
    else:
        games = rng.choice([1, 2, 3, 4] if EVERY_WEEK else [0, 1, 2, 3, 4])
        outs = sum(rng.randint(2, 6) for _ in range(games))
    w = sum(1 for _ in range(games) if rng.random() < (0.4 if pos == "SP" else 0.1))
    l_ = sum(1 for _ in range(games - w) if rng.random() < (0.35 if pos == "SP" else 0.08))
    sv = sum(1 for _ in range(games) if pos == "CL" and rng.random() < 0.6)
    k = sum(1 for _ in range(outs) if rng.random() < 0.3)
    h = sum(1 for _ in range(outs) if rng.random() < 0.3)
    bb = sum(1 for _ in range(outs) if rng.random() < 0.1)
    er = sum(1 for _ in range(h + bb) if rng.random() < 0.3)
    return [games, outs, w, l_, sv, k, er, h, bb]


def innings(outs):
    return "%d.%d" % (outs // 3, outs % 3)


def stats_team(p):
    return STATS_SPELLING.get(p["team"], p["team"])


def line_start(p, games):
    line = fixed(p["name"], 20) + " " + fixed(str(p["id"]), 5) + " " + fixed(p["pos"], 4) + " "
    return line + fixed(stats_team(p), 4) + " " + str(games).rjust(3) + " "


def off_line(p, s):
    return line_start(p, s[0]) + "".join(str(v).rjust(4) for v in s[1:])


def def_line(p, s):
    return line_start(p, s[0]) + innings(s[1]).rjust(6) + "".join(str(v).rjust(4) for v in s[2:])


def off_header(title):
    return [title, fixed("Player", 20) + " " + fixed("ID", 5) + " " + fixed("Pos", 4) + " " + fixed("Team", 4)
            + " " + "  G" + " " + "".join(c.rjust(4) for c in OFF_COLUMNS)]


def def_header(title):
    return [title, fixed("Player", 20) + " " + fixed("ID", 5) + " " + fixed("Pos", 4) + " " + fixed("Team", 4)
            + " " + "  G" + " " + "IP".rjust(6) + "".join(c.rjust(4) for c in DEF_COLUMNS[1:])]


def write_statistics(folder, players, weeks, rng):
    """wkNoff.txt / wkNdef.txt (one week) and stdNoff.txt / stdNdef.txt (season to date) for weeks 1..weeks."""
    season = {}
    for week in range(1, weeks + 1):
        off_w, def_w, off_s, def_s = [], [], [], []
        for p in players:
            if QUICK:
                s = quick_pitcher_week(rng, p["pos"]) if p["pitcher"] else quick_hitter_week(rng)
            else:
                s = pitcher_week(rng, p["pos"]) if p["pitcher"] else hitter_week(rng)
            key = (p["id"], p["name"])
            total = season.get(key)
            total = s if total is None else [a + b for a, b in zip(total, s)]
            season[key] = total
            if p["pitcher"]:
                if s[0] > 0:
                    def_w.append(def_line(p, s))
                if total[0] > 0:
                    def_s.append(def_line(p, total))
            else:
                if s[0] > 0:
                    off_w.append(off_line(p, s))
                if total[0] > 0:
                    off_s.append(off_line(p, total))
        write_lines(os.path.join(folder, "wk%doff.txt" % week), off_header("Sample Statistics - Week %d - Offense" % week) + off_w)
        write_lines(os.path.join(folder, "wk%ddef.txt" % week), def_header("Sample Statistics - Week %d - Pitching" % week) + def_w)
        write_lines(os.path.join(folder, "std%doff.txt" % week),
                    off_header("Sample Statistics - Season to Date through Week %d - Offense" % week) + off_s)
        write_lines(os.path.join(folder, "std%ddef.txt" % week),
                    def_header("Sample Statistics - Season to Date through Week %d - Pitching" % week) + def_s)


def write_eligibility(folder, players, rng):
    lines = ["Sample Statistics - Games by Position, Last Season",
             fixed("Player", 20) + " " + fixed("ID", 5) + " " + fixed("", 4) + " " + fixed("Team", 4) + " "
             + "".join(c.rjust(4) for c, _ in ELIG_COLUMNS)]
    for p in players:
        games = {c: 0 for c, _ in ELIG_COLUMNS}
        main = LEAGUE_POSITION.get(p["pos"], p["pos"])
        games[main] = rng.randint(20, 150) if not p["pitcher"] else rng.randint(10, 60)
        if not p["pitcher"] and rng.random() < 0.3:
            other = rng.choice(["1B", "3B", "OF", "DH"])
            if other != main:
                games[other] = rng.randint(1, 30)
        line = fixed(p["name"], 20) + " " + fixed(str(p["id"]), 5) + " " + fixed("", 4) + " "
        line += fixed(stats_team(p), 4) + " " + "".join(str(games[c]).rjust(4) for c, _ in ELIG_COLUMNS)
        lines.append(line)
    write_lines(os.path.join(folder, "elig.txt"), lines)


# ---- league files ---------------------------------------------------------------

def setup_values():
    v = ["Sample League", LEAGUE_ID, ("bare", str(ROSTER)), ("bare", str(ACTIVE)), ("bare", str(SEASON_WEEKS)),
         ("bare", "2"), ("bare", str(TEAMS))]
    for t in range(TEAMS):
        v += list(team_and_manager(t))
    for table in (OFF_POSITIONS, DEF_POSITIONS):
        for k in range(20):
            v += list(table[k]) if k < len(table) else ["", "", ""]
    v += [SCORING, DATA_DIR, FORMAT, True, True]
    pairs = sorted(STATS_SPELLING.items(), key=lambda kv: kv[1])
    for i in range(50):
        v += [pairs[i][1], pairs[i][0]] if i < len(pairs) else ["", ""]
    return v


def scoring_values():
    v = ["Games", "G", "Games Pitched", "GP"]
    for k in range(20):
        v += list(OFF_PLAYS[k]) if k < len(OFF_PLAYS) else ["", "", ""]
        v += list(DEF_PLAYS[k]) if k < len(DEF_PLAYS) else ["", "", ""]
    v += [True, "0.5", "0.5"]
    return v


def layout_rows(offense):
    rows = [(NAME[0], NAME[1], ""), (ID[0], ID[1], ""), (POS[0], POS[1], ""), (TEAM[0], TEAM[1], ""),
            (GAMES[0], GAMES[1], "")]
    plays = []
    if offense:
        for i, play in enumerate(OFF_PLAY_OF_COLUMN):
            plays.append((42 + 4 * i, 4, play))
    else:
        plays.append((42, 6, 1))
        for i in range(1, len(DEF_COLUMNS)):
            plays.append((48 + 4 * (i - 1), 4, i + 1))
    rows += plays + [("", "", "")] * (20 - len(plays))
    return rows


def format_values():
    v = []
    empty = [("", "", "")] * 25
    for rows in (layout_rows(True), layout_rows(False), layout_rows(True), layout_rows(False),
                 empty, empty, empty, empty):
        for row in rows:
            v += [str(x) for x in row]
    elig = [(NAME[0], NAME[1], ""), (ID[0], ID[1], ""), (TEAM[0], TEAM[1], "")]
    elig += [(38 + 4 * i, 4, number) for i, (_, number) in enumerate(ELIG_COLUMNS)]
    elig += [("", "", "")] * (43 - len(elig))
    for row in elig:
        v += [str(x) for x in row]
    v += [("bare", "0"), str(HEADER_LINES), "    ", "    ", "    ", "    "]
    assert len(v) == 735
    return v


def roster_lines(players, rng):
    hitters = [p for p in players if not p["pitcher"]]
    pitchers = [p for p in players if p["pitcher"]]
    rng.shuffle(hitters)
    rng.shuffle(pitchers)
    lines = []
    pitching = ROSTER * 4 // 15    # 4 of 15
    hitting = ROSTER - pitching
    for t in range(TEAMS):
        team = hitters[hitting * t:hitting * (t + 1)] + pitchers[pitching * t:pitching * (t + 1)]
        lines.append(str(len(team)))
        for j, p in enumerate(team):
            lines += [text_line(fixed(p["name"], 20)), str(p["id"]),
                      text_line(fixed(LEAGUE_POSITION.get(p["pos"], p["pos"]), 4)), text_line(fixed(p["team"], 4))]
            for w in range(SEASON_WEEKS):
                # the last three hitters sit on the bench; one pitcher of team 3
                # is on injured reserve in weeks 5 to 8
                status = 0 if hitting - 3 <= j < hitting else 1
                if t == 2 and j == ROSTER - 1 and 4 <= w <= 7:
                    status = 2
                lines += ["0", str(status), "0"]
    return lines


def write_icon(path):
    """A 32 x 32 icon of our own: a green diamond on a dark field, stored as a 32-bit DIB entry."""
    size = 32
    pixels = bytearray()
    for y in range(size - 1, -1, -1):          # bottom-up rows
        for x in range(size):
            d = abs(x - 15.5) + abs(y - 15.5)
            if d < 11:
                b, g, r = (240, 240, 240) if d < 3 else (40, 150, 60)
            elif d < 13:
                b, g, r = (255, 255, 255)
            else:
                b, g, r = (80, 40, 20)
            pixels += bytes((b, g, r, 255))
    mask = bytes(4 * size)                     # 1 bit per pixel, rows padded to 32 bits: all opaque
    header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, len(pixels) + len(mask), 0, 0, 0, 0)
    image = header + bytes(pixels) + mask
    entry = struct.pack("<BBBBHHII", size, size, 0, 0, 1, 32, len(image), 6 + 16)
    with open(path, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, 1) + entry + image)


QUICK = False        # one random draw per count
EVERY_WEEK = False   # every player plays, and so has a line, in every week


def main():
    global TEAMS, ROSTER, ACTIVE, SEASON_WEEKS, QUICK, EVERY_WEEK
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--out", default=os.path.join(here, "..", "sample"), help="output folder")
    ap.add_argument("--players", type=int, default=300, help="players, one line each per statistics file")
    ap.add_argument("--weeks", type=int, default=3, help="weeks of statistics files")
    ap.add_argument("--seed", type=int, default=1007)
    ap.add_argument("--stats-only", action="store_true", help="write only the statistics files, into --out")
    ap.add_argument("--teams", type=int, default=TEAMS, help="fantasy teams (at most 99)")
    ap.add_argument("--roster", type=int, default=ROSTER, help="roster slots per team (at most 101)")
    ap.add_argument("--season", type=int, default=SEASON_WEEKS, help="weeks of the season (at most 25)")
    ap.add_argument("--every-week", action="store_true",
                    help="every player has a line in every week's files (a week's player file then holds --players records)")
    ap.add_argument("--quick", action="store_true", help="one random draw per count, for very large files")
    a = ap.parse_args()
    if not (0 <= a.teams <= 99 and 0 <= a.roster <= 101 and 1 <= a.season <= 25 and 0 <= a.players <= 32767):
        ap.error("a league holds at most 99 teams of 101 slots over 25 weeks, a player file 32,767 records")
    TEAMS, SEASON_WEEKS, QUICK, EVERY_WEEK = a.teams, a.season, a.quick, a.every_week
    if a.roster != ROSTER:
        ROSTER, ACTIVE = a.roster, a.roster - 3

    rng = random.Random(a.seed)
    players = make_players(a.players, rng)
    if a.stats_only:
        write_statistics(a.out, players, a.weeks, rng)
        write_eligibility(a.out, players, rng)
        return
    out = os.path.normpath(a.out)
    write_values(os.path.join(out, "Leagues", "Setup", LEAGUE_ID), setup_values())
    write_values(os.path.join(out, "Scoring", SCORING), scoring_values())
    write_values(os.path.join(out, "Data Format", FORMAT), format_values())
    data = os.path.join(out, "Data Files", DATA_DIR)
    write_statistics(data, players, a.weeks, rng)
    write_eligibility(data, players, rng)
    write_lines(os.path.join(out, "Leagues", "Rosters", LEAGUE_ID + " Roster"), roster_lines(players, rng))
    write_lines(os.path.join(out, "Leagues", "History Files", LEAGUE_ID + " History"),
                ["0"] * (TEAMS * SEASON_WEEKS * 42))
    write_icon(os.path.join(out, "kvr.ico"))


if __name__ == "__main__":
    main()
