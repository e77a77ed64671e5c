/*
 * Builds the title box with its label inside; Qt parenting lets panel delete both, so callers must
 * not.
 */
#include "application/panels/panel-title.h"

#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QVariant>

sPanelTitle AddPanelTitle(QWidget* panel, const char* boxName, const char* labelName, int labelHeight)
{
    auto* box = new QGroupBox(panel);
    box->setObjectName(QString::fromLatin1(boxName));
    box->setGeometry(52, 0, 220, 48);
    box->setProperty("Tag", QStringList{QStringLiteral("FieldTitle")});
    auto* label = new QLabel(box);
    label->setObjectName(QString::fromLatin1(labelName));
    // Relative to the box: 4 + 216 ends at its right edge, 220; a labelHeight above 48 is clipped.
    label->setGeometry(4, 0, 216, labelHeight);
    QFont font = label->font();
    font.setPointSize(14);
    label->setFont(font);
    return {box, label};
}
