#include "output/Spreadsheet.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <tuple>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include <xlsxwriter.h>

#include "core/AtomicSave.h"
#include "core/Model.h"
#include "core/Numbers.h"
#include "core/Screen.h"
#include "output/PrivateFolder.h"
#include "output/ZipCheck.h"

namespace {
// The sheet's default font, the one a column without a font of its own shows.
const char* const kDefaultFont = "Calibri";
const double kDefaultSize = 11;

template <typename T>
const T* firstOf(const std::optional<T>& a, const std::optional<T>& b, const std::optional<T>& c) {
    if (a) return &*a;
    if (b) return &*b;
    if (c) return &*c;
    return nullptr;
}

std::optional<double> cellNumber(const QString& text) {
    const auto v = numberValue(text);
    if (v && std::isfinite(*v)) return v;
    return std::nullopt;
}
}  // namespace

Spreadsheet::Spreadsheet(QString fileStem) : stem_(std::move(fileStem)) {}

void Spreadsheet::setFormula(int row, int column, const QString& text) {
    if (row < 1 || column < 1) return;
    if (text.isEmpty()) cells_.erase({row, column});
    else cells_[{row, column}] = text;
}

QString Spreadsheet::formula(int row, int column) const {
    const auto it = cells_.find({row, column});
    return it == cells_.end() ? QString() : it->second;
}

void Spreadsheet::setColumnWidth(int firstColumn, int lastColumn, double width) {
    for (int c = firstColumn; c <= lastColumn; ++c) widths_[c] = width;
}

void Spreadsheet::setColumnFont(int firstColumn, int lastColumn, const QString& name, double size) {
    for (int c = firstColumn; c <= lastColumn; ++c) {
        columns_[c].fontName = name;
        columns_[c].fontSize = size;
    }
}

void Spreadsheet::setColumnAlignment(int column, CellAlign align) { columns_[column].align = align; }
void Spreadsheet::setRowAlignment(int row, CellAlign align) { rows_[row].align = align; }
void Spreadsheet::setRowBold(int row, bool bold) { rows_[row].bold = bold; }
void Spreadsheet::setCellAlignment(int row, int column, CellAlign align) { cellStyles_[{row, column}].align = align; }
void Spreadsheet::setCellBold(int row, int column, bool bold) { cellStyles_[{row, column}].bold = bold; }

double Spreadsheet::columnWidth(int column) const {
    const auto it = widths_.find(column);
    return it == widths_.end() ? 8.43 : it->second;   // the sheet's standard width
}

Spreadsheet::Style Spreadsheet::effective(int row, int column) const {
    static const Style none;
    const auto c = cellStyles_.find({row, column});
    const auto r = rows_.find(row);
    const auto k = columns_.find(column);
    const Style& cs = c == cellStyles_.end() ? none : c->second;
    const Style& rs = r == rows_.end() ? none : r->second;
    const Style& ks = k == columns_.end() ? none : k->second;
    Style out;
    if (auto* v = firstOf(cs.bold, rs.bold, ks.bold)) out.bold = *v;
    if (auto* v = firstOf(cs.align, rs.align, ks.align)) out.align = *v;
    if (auto* v = firstOf(cs.fontName, rs.fontName, ks.fontName)) out.fontName = *v;
    if (auto* v = firstOf(cs.fontSize, rs.fontSize, ks.fontSize)) out.fontSize = *v;
    return out;
}

void Spreadsheet::autoFitColumns(int firstColumn, int lastColumn) {
    // A column's width counts characters of the sheet's default font; a
    // text in another size takes its share of that, plus the cell's margin.
    std::map<int, double> widest;
    for (const auto& [at, text] : cells_) {
        const int column = at.second;
        if (column < firstColumn || column > lastColumn) continue;
        const Style s = effective(at.first, column);
        const double size = s.fontSize.value_or(kDefaultSize);
        const double bold = s.bold.value_or(false) ? 1.1 : 1.0;
        const double w = text.size() * size / kDefaultSize * bold + 0.75;
        widest[column] = std::max(widest[column], w);
    }
    for (const auto& [column, w] : widest) widths_[column] = std::round(w * 100) / 100;
}

bool Spreadsheet::saveAs(const QString& path, QString* why, const QString& scratchFolder) const {
    const QByteArray name = QFile::encodeName(path);
    QByteArray scratch = QFile::encodeName(scratchFolder);
    lxw_workbook_options options {};
    options.tmpdir = scratch.isEmpty() ? nullptr : scratch.data();
    lxw_workbook* book = workbook_new_opt(name.constData(), &options);
    if (!book) {
        if (why) *why = QStringLiteral("The file cannot be created.");
        return false;
    }
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);

    // One format per distinct look, made when first needed.
    std::map<std::tuple<bool, int, QString, double>, lxw_format*> formats;
    std::vector<QByteArray> fontNames;   // kept alive until the book is written
    auto formatFor = [&](const Style& s) -> lxw_format* {
        if (!s.bold && !s.align && !s.fontName && !s.fontSize) return nullptr;
        const auto key = std::make_tuple(s.bold.value_or(false), s.align ? int(*s.align) : 0,
                                         s.fontName.value_or(QString()), s.fontSize.value_or(0));
        auto it = formats.find(key);
        if (it != formats.end()) return it->second;
        lxw_format* f = workbook_add_format(book);
        if (s.bold.value_or(false)) format_set_bold(f);
        if (s.align) format_set_align(f, *s.align == CellAlign::Right ? LXW_ALIGN_RIGHT : LXW_ALIGN_CENTER);
        if (s.fontName) {
            fontNames.push_back(s.fontName->toUtf8());
            format_set_font_name(f, fontNames.back().constData());
        } else if (s.fontSize) {
            format_set_font_name(f, kDefaultFont);
        }
        if (s.fontSize) format_set_font_size(f, *s.fontSize);
        formats.emplace(key, f);
        return f;
    };

    // Whole columns: their width and their own look for empty cells.
    std::map<int, bool> columnsSet;
    for (const auto& [c, w] : widths_) columnsSet[c] = true;
    for (const auto& [c, s] : columns_) columnsSet[c] = true;
    for (const auto& [c, unused] : columnsSet) {
        const auto k = columns_.find(c);
        lxw_format* f = k == columns_.end() ? nullptr : formatFor(k->second);
        worksheet_set_column(sheet, lxw_col_t(c - 1), lxw_col_t(c - 1), columnWidth(c), f);
    }
    for (const auto& [r, s] : rows_) worksheet_set_row(sheet, lxw_row_t(r - 1), LXW_DEF_ROW_HEIGHT, formatFor(s));

    // Cells with a look of their own but no content.
    for (const auto& [at, s] : cellStyles_)
        if (!cells_.count(at))
            worksheet_write_blank(sheet, lxw_row_t(at.first - 1), lxw_col_t(at.second - 1),
                                  formatFor(effective(at.first, at.second)));
    for (const auto& [at, text] : cells_) {
        lxw_format* f = formatFor(effective(at.first, at.second));
        const lxw_row_t r = lxw_row_t(at.first - 1);
        const lxw_col_t c = lxw_col_t(at.second - 1);
        if (const auto n = cellNumber(text)) worksheet_write_number(sheet, r, c, *n, f);
        else worksheet_write_string(sheet, r, c, text.toUtf8().constData(), f);
    }
    const lxw_error err = workbook_close(book);
    if (err != LXW_NO_ERROR) {
        if (why) *why = QString::fromUtf8(lxw_strerror(err));
        return false;
    }
    return true;
}

namespace {
const QString kWorkPrefix = QStringLiteral(".writing-");

// "<stem> <n>.xlsx" for the first n from `n` on that names nothing in the
// folder (not even a dangling link); n is moved on to it. A name that cannot
// be looked up (too long, no access) ends the search: that name, with the
// reason in `error`.
QString freeName(const QString& folder, const QString& stem, int& n, QString* error) {
    for (;; ++n) {
        const QString candidate = folder + QStringLiteral("/%1 %2.xlsx").arg(stem).arg(n);
        struct stat st {};
        if (::lstat(QFile::encodeName(candidate).constData(), &st) == 0) continue;
        if (errno != ENOENT) *error = systemError(errno);
        return candidate;
    }
}

// Removes the work folders of exports whose process has ended (killed in
// the middle): ".writing-<pid>-XXXXXX".
void removeAbandonedWork(const QString& folder) {
    const QDir dir(folder);
    for (const QString& name : dir.entryList({kWorkPrefix + QLatin1Char('*')},
                                             QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::NoSymLinks)) {
        bool ok = false;
        const pid_t pid = pid_t(name.mid(kWorkPrefix.size()).section(QLatin1Char('-'), 0, 0).toInt(&ok));
        if (!ok || pid <= 0) continue;
        // this run makes one workbook at a time: its own are left over from a failure
        if (pid != ::getpid() && (::kill(pid, 0) == 0 || errno == EPERM)) continue;
        QDir(dir.filePath(name)).removeRecursively();
    }
}

// The work folder of one export, removed with everything in it at the end.
struct WorkFolder {
    QString path;
    ~WorkFolder() {
        if (!path.isEmpty()) QDir(path).removeRecursively();
    }
};

// Moves `from` to `to` unless a name stands at `to`: EEXIST then.
int renameNoReplace(const QString& from, const QString& to) {
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return errno;
    // a file system without the flag: a new link fails on a name that stands
    if (::link(f.constData(), t.constData()) != 0) return errno;
    ::unlink(f.constData());
    return 0;
}
}  // namespace

Spreadsheet::Shown Spreadsheet::show() const {
    Shown r;
    const QString folder = privateFolder(&r.error);
    int n = 1;
    if (folder.isEmpty()) {
        r.path = QDir::tempPath() + QStringLiteral("/%1 %2.xlsx").arg(stem_).arg(n);
        return r;
    }
    removeAbandonedWork(folder);
    r.path = freeName(folder, stem_, n, &r.error);
    if (!r.error.isEmpty()) return r;

    QByteArray pattern = QFile::encodeName(folder + QLatin1Char('/') + kWorkPrefix +
                                           QString::number(::getpid()) + QStringLiteral("-XXXXXX"));
    if (!::mkdtemp(pattern.data())) {
        r.error = systemError(errno);
        return r;
    }
    const WorkFolder work{QFile::decodeName(pattern)};
    // made here first, so that the workbook is the user's alone from the start
    const QString temporary = work.path + QStringLiteral("/workbook.xlsx");
    const int fd = ::open(QFile::encodeName(temporary).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          0600);
    if (fd < 0) {
        r.error = systemError(errno);
        return r;
    }
    ::close(fd);
    if (!saveAs(temporary, &r.error, work.path)) return r;
    // the library writes the file by its name: should it ever make it anew,
    // the workbook is still the user's alone
    if (::chmod(QFile::encodeName(temporary).constData(), 0600) != 0) {
        r.error = systemError(errno);
        return r;
    }
    // libxlsxwriter misses a failed write to its own temporaries: the file
    // counts only when it reads back whole
    if (!zipReadsBack(temporary, &r.error)) return r;
    for (;;) {
        const int e = renameNoReplace(temporary, r.path);
        if (e == 0) break;
        if (e != EEXIST) {
            r.error = systemError(e);
            return r;
        }
        r.path = freeName(folder, stem_, ++n, &r.error);   // taken meanwhile by another run
        if (!r.error.isEmpty()) return r;
    }
    r.written = true;
    r.opened = screen().openDocument(r.path);
    return r;
}

bool Spreadsheet::showOrReport() const {
    const Shown r = show();
    if (!r.written) {
        screen().status(League.LeagueName);
        showCannotWrite(r.path, r.error);
        return false;
    }
    if (!r.opened) {
        showCannotLocateExcel();
        return false;
    }
    screen().status(League.LeagueName);
    return true;
}

void showCannotLocateExcel() {
    screen().status(League.LeagueName);
    showMessage(QStringLiteral("Tallyforge cannot locate Excel"), QStringLiteral("File Load Error"), Icon::Exclamation,
                Buttons::Ok);
}
