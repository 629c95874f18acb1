/*
 * Defines the global state that the rest of the program shares, and the two functions that bring
 * it to a known condition. resetModel() clears everything, including the player counts, so
 * resetTeams() has to run before a team's count is indexed.
 */
#include "core/Model.h"

QString AppDir;
LeagueRecord League;
int16_t NumTeams = 0;
std::vector<int16_t> PlayerCount;
ScoringRecord ScoringRules;
DataFormatRecord DataFormat;
std::array<std::array<int16_t, kWeeks>, kScheduleTeams> Schedule{};
PlayerIdentity SelectedPlayer;
int16_t LastPlayerFileIndex = 0;
GridBlock CopyExtent;

QString DefaultLeague;
QString TextEditor;
QString CommPath;
QString DownloadDirectory;
QString ZipPath;
QString EmailPath;
QString WebSiteAddress;

std::array<QVariant, kStyleSlots> ReportColor;
std::array<QVariant, kStyleSlots> ReportFontName;
std::array<QVariant, kStyleSlots> ReportFontBold;
std::array<QVariant, kStyleSlots> ReportFontItalic;
std::array<QVariant, kStyleSlots> ReportFontSize;
std::array<QVariant, kStyleSlots> ReportFontColor;
std::array<QVariant, kStyleSlots> ReportColWidth;

void resetTeams(int16_t teams) {
    const int n = teams < 0 ? 0 : teams;
    // One entry more than the team count makes indexes 0 to n valid: 12 teams give 13 entries, and
    // zero or a negative count still gives one. NumTeams is not changed here, so the caller must
    // keep it in step.
    League.Teams.assign(static_cast<size_t>(n) + 1, TeamRecord{});
    PlayerCount.assign(static_cast<size_t>(n) + 1, 0);
}

void resetModel() {
    AppDir.clear();
    League = LeagueRecord{};
    NumTeams = 0;
    PlayerCount.clear();
    ScoringRules = ScoringRecord{};
    DataFormat = DataFormatRecord{};
    Schedule = {};
    SelectedPlayer = PlayerIdentity{};
    LastPlayerFileIndex = 0;
    CopyExtent = GridBlock{};
    DefaultLeague.clear();
    TextEditor.clear();
    CommPath.clear();
    DownloadDirectory.clear();
    ZipPath.clear();
    EmailPath.clear();
    WebSiteAddress.clear();
    // The list holds addresses, so fill() clears the globals themselves and not copies.
    for (auto* t : {&ReportColor, &ReportFontName, &ReportFontBold, &ReportFontItalic, &ReportFontSize,
                    &ReportFontColor, &ReportColWidth})
        t->fill(QVariant());
}
