/*
 * Turns a table of rows into a choice panel: a panel hands its form to Adopt, and setupUi creates
 * the title, the box, the button groups and one button per row, then sets the texts and connects
 * the click slots. The form holds plain pointers to those widgets and a reference to its shape, so
 * the shape must outlive it. Row index and button index match, which retranslateUi and Button rely
 * on. The free functions serve page turning, refreshes and the units forms.
 */
#include "application/dialogs/selector-form.h"

#include "instrument/main/objects.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QStringList>
#include <QVBoxLayout>
#include <QVariant>

#include <cstring>

namespace
{
constexpr int PANEL_WIDTH = 272;
constexpr int PANEL_HEIGHT = 480;
constexpr int BUTTON_HEIGHT = 40;
} // namespace

// The rows keep the name pointers, not the characters, so the names must live as long as the
// table, as string literals do.
std::vector<sSelectorRow> ChoicesThenSpares(std::vector<sSelectorRow> choices, const std::vector<const char*>& spares)
{
    for (const char* name : spares)
        choices.push_back({name, nullptr, -1, nullptr});
    return choices;
}

const std::vector<const char*>& SparesUnderTwo()
{
    static const std::vector<const char*> spares{"buttonSpare7", "buttonSpare8", "buttonSpare1", "buttonSpare2",
                                                 "buttonSpare3", "buttonSpare4", "buttonSpare5"};
    return spares;
}

// Two choices and seven spares make a column of nine rows.
std::vector<sSelectorRow> OnOffColumn()
{
    // Translated in each panel's own context; lupdate finds them there.
    return ChoicesThenSpares({{"buttonOn", "On", -1, nullptr}, {"buttonOff", "Off", -1, nullptr}}, SparesUnderTwo());
}

void SetFormTag(QWidget* widget, const char* tag)
{
    // Style sheet rules read the property when the widget is polished, so a tag changed on a
    // widget already shown needs a restyle to become visible.
    widget->setProperty("Tag", QStringList{QString::fromLatin1(tag)});
}

// Runs once per form: a second run would append to buttons and buttonGroups, and the new buttons
// would no longer sit at their row's index.
void cSelectorForm::setupUi(QWidget* panel)
{
    panel->setObjectName(QString::fromLatin1(shape.context));
    panel->resize(PANEL_WIDTH, PANEL_HEIGHT);
    panel->setWindowTitle(QString());

    groupBoxSelectorTitle = new QGroupBox(panel);
    groupBoxSelectorTitle->setObjectName(QStringLiteral("groupBoxSelectorTitle"));
    groupBoxSelectorTitle->setGeometry(52, 0, 220, 48);
    SetFormTag(groupBoxSelectorTitle, "FieldTitle");
    labelSelectorText = new QLabel(groupBoxSelectorTitle);
    labelSelectorText->setObjectName(QStringLiteral("labelSelectorText"));
    labelSelectorText->setGeometry(4, 0, 216, 48);
    QFont titleFont = labelSelectorText->font();
    titleFont.setPointSize(14);
    labelSelectorText->setFont(titleFont);

    if (shape.plainContainer)
    {
        groupBox = new QWidget(panel);
        groupBox->setObjectName(QStringLiteral("verticalLayoutWidget"));
        groupBox->setGeometry(7, 50, 260, 410); // corners (7, 50) and (266, 459)
        verticalLayout = new QVBoxLayout(groupBox);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    }
    else
    {
        auto* box = new QGroupBox(panel);
        box->setObjectName(QStringLiteral("groupBox"));
        // With the default boxY of 48 the box starts where the 48-high title ends and reaches the
        // panel's bottom: 48 + 432 = 480.
        box->setGeometry(0, shape.boxY, PANEL_WIDTH, 432);
        QFont boxFont = box->font();
        boxFont.setPointSize(16);
        box->setFont(boxFont);
        SetFormTag(box, "FieldInput");
        groupBox = box;
        verticalLayout = new QVBoxLayout(groupBox);
        verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    }
    verticalLayout->setContentsMargins(shape.margin, shape.margin, shape.margin, shape.margin);
    if (shape.spacing >= 0)
        verticalLayout->setSpacing(shape.spacing);

    // The groups come before the rows because a row names its group by index into this list.
    for (const char* name : shape.groups)
    {
        auto* group = new QButtonGroup(panel);
        group->setObjectName(QString::fromLatin1(name));
        group->setExclusive(true);
        buttonGroups.push_back(group);
    }

    for (const sSelectorRow& row : shape.rows)
    {
        auto* button = new QPushButton(groupBox);
        button->setObjectName(QString::fromLatin1(row.name));
        // A default QSize is (-1, -1) and counts as empty, as does a size with either side at zero
        // or below.
        if (shape.buttonSize.isEmpty())
            button->setMinimumHeight(BUTTON_HEIGHT);
        else
            button->setFixedSize(shape.buttonSize);
        button->setIcon(QIcon(QStringLiteral(":/icons/blank.png")));
        button->setIconSize(QSize(0, 0));
        button->setCheckable(true);
        const bool spare = row.text == nullptr;
        // A tag given in the row wins even for a spare; without one, a missing text decides
        // between the two defaults.
        SetFormTag(button, row.tag != nullptr ? row.tag : spare ? "Disabled" : "ButtonInput");
        if (spare)
            button->setEnabled(false);
        // An index outside the group list falls back to auto-exclusive, where checking one button
        // unchecks the others under the same parent that belong to no group.
        if (row.group >= 0 && static_cast<size_t>(row.group) < buttonGroups.size())
            buttonGroups[static_cast<size_t>(row.group)]->addButton(button);
        else
            button->setAutoExclusive(true);
        verticalLayout->addWidget(button);
        buttons.push_back(button);
    }

    retranslateUi();
    // Comes last because it finds only child widgets that exist and are named by now. A second
    // call on the same panel would connect these buttons again, and each click would then run its
    // slot twice.
    QMetaObject::connectSlotsByName(panel);
}

// Needs setupUi to have run, since the title label is null before. A text without a translation
// shows its source text.
void cSelectorForm::retranslateUi()
{
    labelSelectorText->setText(QCoreApplication::translate(shape.context, shape.title));
    for (size_t i = 0; i < shape.rows.size() && i < buttons.size(); ++i)
    {
        const char* text = shape.rows[i].text;
        buttons[i]->setText(text == nullptr ? QString() : QCoreApplication::translate(shape.context, text));
    }
}

// Compares the names in the shape, not the widgets' object names. With duplicate names the topmost
// row wins, and before setupUi the result is nullptr.
QPushButton* cSelectorForm::Button(const char* name) const
{
    for (size_t i = 0; i < shape.rows.size() && i < buttons.size(); ++i)
        if (std::strcmp(shape.rows[i].name, name) == 0)
            return buttons[i];
    return nullptr;
}

// Hands both widgets back through the references; the panel owns them through their parents. The
// label stays empty until the caller sets its text.
void BuildMenuTitle(QWidget* panel, int y, QGroupBox*& box, QLabel*& label)
{
    box = new QGroupBox(panel);
    box->setObjectName(QStringLiteral("groupBoxMenuTitle"));
    box->setGeometry(52, y, 220, 48);
    SetFormTag(box, "FieldTitle");
    label = new QLabel(box);
    label->setObjectName(QStringLiteral("labelInputMenuText"));
    label->setGeometry(4, 0, 216, 48);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSize(16);
    font.setWeight(QFont::Normal);
    label->setFont(font);
}

// The fixed policy holds the button at its size hint, but not below the minimum, so a long text
// can make it wider. Checkability, text and tag are left to the caller.
QPushButton* BuildUnitButton(QWidget* parent, const char* name, QSize minimum)
{
    auto* button = new QPushButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setMinimumSize(minimum);
    QFont font = button->font();
    font.setPointSize(16);
    button->setFont(font);
    return button;
}

cSelectorPanel::~cSelectorPanel() = default;

void cSelectorPanel::Adopt(cSelectorForm* built)
{
    form.reset(built);
    form->setupUi(this);
}

void cSelectorPanel::changeEvent(QEvent* event)
{
    // The form is null until Adopt has run, and a change event may arrive before that.
    if (event->type() == QEvent::LanguageChange && form)
        form->retranslateUi();
    QWidget::changeEvent(event);
}

bool IsCurrentInput(Ui::eInput own)
{
    return cObjects::currentInput == own;
}

cUpdatesOff::cUpdatesOff(QWidget* panel) : panel(panel)
{
    panel->setUpdatesEnabled(false);
}

// Turns repainting on without restoring an earlier state, so an inner guard on the same panel ends
// the outer one's effect too. The panel must outlive the guard.
cUpdatesOff::~cUpdatesOff()
{
    panel->setUpdatesEnabled(true);
}

// Pages count from 0: with four pages, forward from 3 gives 0 and back from 0 gives 3. A count of
// zero or less gives page 0.
int TurnedPage(int page, int count, bool forward)
{
    if (count <= 0)
        return 0;
    return forward ? (page + 1 >= count ? 0 : page + 1) : (page - 1 < 0 ? count - 1 : page - 1);
}

QPushButton* NewPageButton(QWidget* panel, bool forward)
{
    auto* button = new QPushButton(panel);
    button->setObjectName(forward ? "buttonPageForward" : "buttonPageBack");
    // Both buttons keep 5 pixels from their side of the 272-wide panel: 205 + 62 = 267.
    button->setGeometry(forward ? 205 : 5, 435, 62, 42);
    button->setIcon(QIcon(forward ? ":/icons/forward.png" : ":/icons/back.png"));
    button->setProperty("Tag", QStringList{"ButtonInput", "ScrollButton", forward ? "ScrollInputForward" : "ScrollInputBack"});
    return button;
}
