/*
 * Builds a unit list panel from its shape: the title, a stacked widget with one page, and in it a
 * column with one button per row. The panel's base class creates the form empty, and the derived
 * constructor must then call setupUi before the labels and buttons can be used. The form refers to
 * the shape instead of copying it, so the shape must outlive the form and keep its rows unchanged.
 */
#include "application/dialogs/unit-list-form.h"

#include "application/dialogs/selector-form.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cstring>

void cUnitListForm::setupUi(QWidget* panel)
{
    panel->setObjectName(QString::fromLatin1(shape.context));
    panel->resize(272, 480);
    panel->setWindowTitle(QString());

    // The stack starts right under the 48-high title in both layouts: 0 + 48 = 48 when wide, 4 +
    // 48 = 52 otherwise.
    BuildMenuTitle(panel, shape.wide ? 0 : 4, groupBoxMenuTitle, labelInputMenuText);
    stack = new QStackedWidget(panel);
    stack->setObjectName(QString::fromLatin1(shape.stackName));
    stack->setGeometry(4, shape.wide ? 48 : 52, 264, 376);
    auto* page1 = new QWidget();
    page1->setObjectName(QStringLiteral("page1"));
    appSettingsField = new QWidget(page1);
    appSettingsField->setObjectName(QStringLiteral("appSettingsField"));
    if (shape.wide)
        appSettingsField->setGeometry(0, 5, 272, 406);
    else
        appSettingsField->setGeometry(0, 5, 260, 364);
    verticalLayout_1 = new QVBoxLayout(appSettingsField);
    verticalLayout_1->setObjectName(QStringLiteral("verticalLayout_1"));
    verticalLayout_1->setContentsMargins(0, 0, 0, 0);
    for (const sUnitListRow& row : shape.rows)
    {
        QPushButton* button = BuildUnitButton(appSettingsField, row.name, QSize(shape.wide ? 268 : 258, 40));
        const bool spare = row.text == nullptr;
        // A choice is always checkable; a spare only when the shape asks for it, and otherwise it
        // stays out of the exclusive set.
        const bool checkable = !spare || shape.checkableSpares;
        button->setCheckable(checkable);
        button->setAutoExclusive(checkable);
        SetFormTag(button, spare ? "Disabled" : "ButtonInput");
        if (spare)
            button->setEnabled(false);
        if (spare && shape.checkableSpares)
            button->setIcon(QIcon(QStringLiteral(":/icons/blank.png")));
        verticalLayout_1->addWidget(button);
        buttons.push_back(button);
    }
    // The page has no parent until this call puts it into the stack. It must precede
    // connectSlotsByName, which searches the panel's descendants and would otherwise miss the
    // buttons.
    stack->addWidget(page1);
    retranslateUi();
    QMetaObject::connectSlotsByName(panel);
}

void cUnitListForm::retranslateUi()
{
    groupBoxMenuTitle->setTitle(QString());
    labelInputMenuText->setText(QCoreApplication::translate(shape.context, shape.title));
    // Each row added one button, so the button count is a valid bound for the rows too.
    for (size_t i = 0; i < buttons.size(); ++i)
    {
        const char* text = shape.rows[i].text;
        buttons[i]->setText(text == nullptr ? QString() : QCoreApplication::translate(shape.context, text));
    }
}

QPushButton* cUnitListForm::Button(const char* name) const
{
    for (size_t i = 0; i < buttons.size(); ++i)
        if (std::strcmp(shape.rows[i].name, name) == 0)
            return buttons[i];
    return nullptr;
}

cUnitListPanel::cUnitListPanel(QWidget* parent, const sUnitListShape& shape, bool followLanguage)
    : QWidget(parent), ui(new cUnitListForm(shape)), followLanguage(followLanguage)
{
}

cUnitListPanel::~cUnitListPanel() = default;

void cUnitListPanel::changeEvent(QEvent* event)
{
    // With followLanguage set, the form must be built before such an event arrives, because
    // retranslateUi uses the title box and label unchecked.
    if (followLanguage && event->type() == QEvent::LanguageChange)
        ui->retranslateUi();
    QWidget::changeEvent(event);
}
