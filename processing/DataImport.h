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
    int recordsWritten = 0;    // records appended or rewritten by this run
    int skippedPosition = 0;   // lines whose position is not in the league's code list
    int skippedId = 0;         // lines whose ID lies outside 0..10000
    int skippedUnits = 0;      // lines whose units do not fit a 16-bit integer
};

// Runs one import. An Eligibility import always writes the eligibility file.
// The output is written whole at the end, only when every input was read;
// on any failure the old files stay as they were.
ImportOutcome RunDataImport(const ImportRequest& request);

// The folder the statistics files are taken from: Data Files/<DataDirectory>.
// Empty when the league's data directory is no plain name.
QString dataFilesFolder();

// The name test of the import list: "elig" for an Eligibility import, "def"
// or "off" otherwise, letter case significant.
bool importNameFits(const QString& fileName, ImportFileType type);
