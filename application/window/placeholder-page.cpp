#include "application/window/placeholder-page.h"

#include <QFrame>
#include <QLabel>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

namespace
{
constexpr int TITLE_HEIGHT = 48;
} // namespace

cPlaceholderPage::cPlaceholderPage(const char* className, QWidget* parent)
    : QWidget(parent), pageTitle(QString::fromLatin1(className))
{
    setObjectName(pageTitle);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // A title strip and a body as the real pages have them, so the page looks its part.
    auto* title = new QLabel(pageTitle, this);
    title->setObjectName("placeholderTitle");
    title->setTextFormat(Qt::PlainText);
    // A screen's title keeps left of the status box, which lies over the top of both stacks.
    const bool screen = pageTitle.startsWith("App");
    title->setAlignment(screen ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
    title->setIndent(screen ? 16 : 0);
    title->setFixedHeight(TITLE_HEIGHT);
    title->setProperty("Tag", QStringList{"FieldTitle"});
    layout->addWidget(title);
    auto* body = new QFrame(this);
    body->setObjectName("placeholderBody");
    body->setProperty("Tag", QStringList{screen ? "FieldApp" : "FieldInput"});
    layout->addWidget(body, 1);
}
