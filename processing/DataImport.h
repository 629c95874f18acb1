#pragma once
// The import of a data provider's fixed-column statistics files into one
// player file or into the league's eligibility file. Reads the model (data
// format, positions, team codes, scoring codes) and changes none of it;
// everything it shows goes through the screen object.
#include <QString>
#include <QStringList>

enum class ImportFileType { Weekly = 0, STD = 1, Eligibility = 2 };

struct ImportRequest {
    ImportFileType type = ImportFileType::STD;
    // A named period instead of a week or the season to date.
    bool special = false;
    // The week list's item: 0..NumWeeks-1 is week item+1, NumWeeks is the
    // season to date.
    int weekItem = 0;
    // The typed period name of a special import.
    QString specialName;
    // The statistics files in list order, each a full path. The kind words
    // ("off", "def", "off2", "def2", "elig") are looked for in the file name.
    QStringList files;
};

struct ImportOutcome {
    bool completed = false;    // the output file was written
    QString outputPath;
    int recordsWritten = 0;       // records appended or rewritten by this run
    qint64 skippedPosition = 0;   // lines whose position is not in the league's code list
    qint64 skippedId = 0;         // lines whose ID lies outside 0..10000
    qint64 skippedUnits = 0;      // lines whose units do not fit a 16-bit integer
    qint64 skippedValue = 0;      // lines with a value beyond single precision
    qint64 skippedFull = 0;       // lines past the file's last record number, 32767
};

// Record numbers are 16-bit: a player file (and the eligibility file) holds
// at most this many records.
constexpr int kMaxFileRecords = 32767;

// Runs one import. An Eligibility import always writes the eligibility file.
// The inputs are read line by line and only the records are kept; the output
// is written whole at the end, only when every input was read; on any
// failure the old files stay as they were.
ImportOutcome RunDataImport(const ImportRequest& request);

// The name test of the import list: "elig" for an Eligibility import, "def"
// or "off" otherwise, letter case significant.
bool importNameFits(const QString& fileName, ImportFileType type);
