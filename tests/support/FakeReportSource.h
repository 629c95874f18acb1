#pragma once
// A report window described by plain values, for the output commands.
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "reports/ReportText.h"

class FakeSource : public ReportSource {
public:
    QString cap;
    std::optional<ReportTable> l1, l2;
    std::map<QString, QString> texts;
    std::optional<std::vector<std::pair<QString, bool>>> positions;
    std::map<QString, TableGrid> grids;

    QString caption() const override { return cap; }
    std::optional<ReportTable> list(int n) override { return n == 1 ? l1 : l2; }
    std::optional<QString> text(const QString& name) override {
        auto it = texts.find(name);
        if (it == texts.end()) return std::nullopt;
        return it->second;
    }
    std::optional<std::vector<std::pair<QString, bool>>> entries(const QString&) override { return positions; }
    ReportGrid* grid(const QString& name) override {
        auto it = grids.find(name);
        return it == grids.end() ? nullptr : &it->second;
    }
};
