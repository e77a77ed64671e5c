/*
 * Finds the table widget of the data screen by its object name and reads from it what is stored
 * and what is painted.
 */
#include "tests/application/support/data-table.h"

#include "application/screens/app-data.h"

#include <QImage>

cDataTable::cDataTable(AppData& screen) : table(screen.findChild<QTableWidget*>("tableData")) {}

std::string cDataTable::Text(int row, int column) const
{
    const QTableWidgetItem* item = table->item(row, column);
    return item != nullptr ? item->text().toStdString() : "<none>";
}

std::string cDataTable::Label(int row) const
{
    const QTableWidgetItem* item = table->verticalHeaderItem(row);
    return item != nullptr ? item->text().toStdString() : "<none>";
}

QColor cDataTable::Background(int row, int column) const
{
    // The item's rectangle is in viewport coordinates, so the viewport is grabbed, not the whole
    // table with its headers.
    const QRect cell = table->visualItemRect(table->item(row, column));
    const QImage image = table->viewport()->grab().toImage();
    return image.pixelColor(cell.left() + 3, cell.center().y());
}
