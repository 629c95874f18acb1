# The import's conversion of the benchmark league's weekly statistics files,
# done by awk: the same fields, team-code conversion, position list test and
# alias mapping, innings rule, single-precision counts and 119-byte records,
# written to the file named by -v out=PATH. Run with LC_ALL=C.
BEGIN {
    # Offensive and defensive positions: code and the code they count as.
    split("C 1B 2B 3B SS OF LF CF RF DH", offCode, " ")
    split("C 1B 2B 3B SS OF OF OF OF DH", offMap, " ")
    split("SP RP CL", defCode, " ")
    split("SP RP RP", defMap, " ")
    offList = ""; defList = ""
    for (k = 1; k <= 20; k++) {
        offList = offList "  " sprintf("%-4s", k in offCode ? offCode[k] : "")
        defList = defList "  " sprintf("%-4s", k in defCode ? defCode[k] : "")
    }
    team["HB"] = "HBR"; team["LK"] = "LKS"; team["MW"] = "MRW"; team[""] = ""
    # Play of each count column: offense from column 42, four wide; pitching
    # innings six wide at 42, then four wide from 48.
    split("1 2 3 4 5 6 7 7 8 9 10", offPlay, " ")
    pow23 = 8388608
    for (b = 0; b < 256; b++) byte[b] = sprintf("%c", b)
}

function trim(s) { sub(/^ +/, "", s); sub(/ +$/, "", s); return s }

# The nearest single-precision value, halves to even, as its 32 bits.
function singleBits(x,    sign, e, m, mi, fr) {
    if (x == 0) return 0
    sign = 0
    if (x < 0) { sign = 2147483648; x = -x }
    e = 0
    while (x >= 2) { x /= 2; e++ }
    while (x < 1) { x *= 2; e-- }
    m = (x - 1) * pow23
    mi = int(m); fr = m - mi
    if (fr > 0.5 || (fr == 0.5 && mi % 2 == 1)) mi++
    if (mi == pow23) { mi = 0; e++ }
    return sign + (e + 127) * pow23 + mi
}

function single(x,    bits, sign, e, mi) {
    bits = singleBits(x)
    if (bits == 0) return 0
    sign = bits >= 2147483648 ? -1 : 1
    if (sign < 0) bits -= 2147483648
    e = int(bits / pow23) - 127
    mi = bits % pow23
    return sign * (1 + mi / pow23) * 2 ^ e
}

function le32(bits) {
    return byte[bits % 256] byte[int(bits / 256) % 256] byte[int(bits / 65536) % 256] byte[int(bits / 16777216) % 256]
}

function roundEven(x,    r) {
    r = int(x + 0.5)
    if (r - x == 0.5 && r % 2 != 0) r--
    return r
}

FNR > 2 {
    off = FILENAME ~ /off/
    id = substr($0, 22, 5)
    idv = roundEven(id + 0)
    if (idv < 0 || idv > 10000) next
    code = trim(substr($0, 28, 4))
    if (code != "" && index(off ? offList : defList, code) == 0) next
    for (k = 1; k <= 20; k++) {
        if (k in offCode && code == offCode[k]) code = offMap[k]
        if (k in defCode && code == defCode[k]) code = defMap[k]
    }
    t = trim(substr($0, 33, 4))
    t = t in team ? team[t] : substr($0, 33, 4)
    units = roundEven(substr($0, 38, 3) + 0)
    for (k = 1; k <= 21; k++) stat[k] = 0
    if (off) {
        for (c = 1; c <= 11; c++) {
            p = offPlay[c]
            stat[p] = single(stat[p] + single(substr($0, 42 + 4 * (c - 1), 4) + 0))
        }
    } else {
        v = single(substr($0, 42, 6) + 0)
        stat[1] = single(v + (v - int(v)) * 2.5)
        for (c = 2; c <= 8; c++) stat[c] = single(substr($0, 48 + 4 * (c - 2), 4) + 0)
    }
    rec = sprintf("%-20s%-5s%-4s%-4s", substr($0, 1, 20), id, substr(t, 1, 4), code)
    for (k = 1; k <= 21; k++) rec = rec le32(singleBits(stat[k]))
    printf "%s%s%s", rec, byte[units % 256], byte[int(units / 256) % 256] > out
}
