#include "application/window/placeholder-page.h"

#include <QLabel>
#include <QStringList>
#include <QVariant>
#include <QVBoxLayout>

cPlaceholderPage::cPlaceholderPage(const char* className, QWidget* parent)
    : QWidget(parent), pageTitle(QString::fromLatin1(className))
{
    setObjectName(pageTitle);
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(pageTitle, this);
    label->setObjectName("placeholderTitle");
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setProperty("Tag", QStringList{"FieldTitle"});
    layout->addWidget(label);
    layout->addStretch(1);
}
