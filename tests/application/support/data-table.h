#pragma once
// The live data table as a user reads it: the cell texts, the hidden rows, the colour a cell is
// painted in.
#include <QColor>
#include <QTableWidget>

#include <string>

class AppData;

class cDataTable
{
public:
    explicit cDataTable(AppData& screen);

    std::string Value(int row) const { return Text(row, 0); }
    std::string Units(int row) const { return Text(row, 1); }
    std::string Label(int row) const;
    bool Hidden(int row) const { return table->isRowHidden(row); }
    // The colour painted at the middle of the cell's left edge, 3 pixels in.
    QColor Background(int row, int column) const;

    QTableWidget* table;

private:
    std::string Text(int row, int column) const;
};
