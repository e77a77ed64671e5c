/*
 * Offers the available heads as pages of buttons and makes the chosen one current, with creating
 * and deleting added while the head editor is the running application. update_text asks
 * PopulatePushButtonLists for the heads, fills the shared buttons table and lays out the pages;
 * onHeadButtonPressed later reads the same table by position. Choices that need a confirmation end
 * in a nag whose answer arrives in one of the HandleNag methods. The head manager must exist
 * before the panel is shown, as it is used without a null test.
 */
#include "application/panels/input-head.h"

#include "application/dialogs/selector-form.h"
#include "application/widgets/m-dual-text-push-button.h"
#include "application/widgets/qt-helper.h"
#include "application/widgets/touch-event-filter.h"
#include "instrument/main/objects.h"
#include "instrument/main/ui-ids.h"
#include "instrument/utility/units/pressure.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace
{
// Below this residual pressure the base is under vacuum and gauge heads are refused.
constexpr double USABLE_VACUUM_MTORR = 1000.0;

// Asked afresh on each use, so one panel object serves both the editor and ordinary head
// selection.
bool InEditorContext()
{
    return cObjects::currentApp == Ui::APP_HEAD;
}
} // namespace

class Ui_InputHead
{
public:
    // Builds the widget tree by hand. The buttons go into heads in number order, which lets index
    // i there stand for table entry i and for button number i + 1.
    void setupUi(QWidget* panel)
    {
        panel->setObjectName("InputHead");
        panel->resize(272, 480);

        groupBoxHeadSelectorTitle = new QGroupBox(panel);
        groupBoxHeadSelectorTitle->setObjectName("groupBoxHeadSelectorTitle");
        groupBoxHeadSelectorTitle->setGeometry(52, 0, 220, 48);
        groupBoxHeadSelectorTitle->setFont(QFont(panel->font().family(), 16));
        SetFormTag(groupBoxHeadSelectorTitle, "FieldTitle");
        labelTitle = new QLabel(groupBoxHeadSelectorTitle);
        labelTitle->setObjectName("labelTitle");
        labelTitle->setGeometry(0, 0, 220, 48);
        labelTitle->setAlignment(Qt::AlignCenter);

        widget = new QWidget(panel);
        widget->setObjectName("widget");
        widget->setGeometry(4, 48, 264, 371);
        headSelector = new QStackedWidget(widget);
        headSelector->setObjectName("headSelector");
        headSelector->setGeometry(0, 0, 264, 321);
        // Spans the pages, so checking a head on one page releases the checked one on another,
        // which auto-exclusive buttons with different parents would not do.
        bgHeadFileButtons = new QButtonGroup(panel);
        bgHeadFileButtons->setObjectName("bgHeadFileButtons");
        bgHeadFileButtons->setExclusive(true);
        for (unsigned p = 0; p < InputHead::PAGE_LIMIT; ++p)
        {
            // Has no parent yet; addWidget below gives it to the stack.
            auto* page = new QWidget();
            page->setObjectName(QString("page_%1").arg(p + 1));
            for (unsigned b = 0; b < InputHead::BUTTONS_PER_PAGE; ++b)
            {
                const unsigned number = p * InputHead::BUTTONS_PER_PAGE + b + 1;
                const QString digits = QString("%1").arg(number, 2, 10, QChar('0'));
                auto* button = new MDualTextPushButton(digits, page);
                button->setObjectName("buttonHead" + digits);
                button->setGeometry(1, 1 + 46 * static_cast<int>(b), 256, 40);
                button->setMinimumHeight(40);
                button->setIcon(QIcon(":/icons/blank.png"));
                button->setIconSize(QSize(0, 0));
                button->setCheckable(true);
                button->setAutoExclusive(true);
                SetFormTag(button, "ButtonInput");
                // In a group the group's exclusivity decides and the button's own auto-exclusive
                // setting has no effect, which is why PullAllExcept switches the group.
                bgHeadFileButtons->addButton(button);
                heads.push_back(button);
            }
            headSelector->addWidget(page);
        }

        horizontalLayoutWidget = new QWidget(widget);
        horizontalLayoutWidget->setObjectName("horizontalLayoutWidget");
        horizontalLayoutWidget->setGeometry(0, 330, 264, 41);
        horizontalLayout = new QHBoxLayout(horizontalLayoutWidget);
        horizontalLayout->setObjectName("horizontalLayout");
        horizontalLayout->setContentsMargins(0, 0, 0, 0);
        buttonCreate = new QPushButton(horizontalLayoutWidget);
        buttonCreate->setObjectName("buttonCreate");
        buttonCreate->setFixedSize(123, 40);
        buttonDelete = new QPushButton(horizontalLayoutWidget);
        buttonDelete->setObjectName("buttonDelete");
        buttonDelete->setFixedWidth(123);
        buttonDelete->setMinimumHeight(40);
        horizontalLayout->addWidget(buttonCreate);
        horizontalLayout->addWidget(buttonDelete);

        buttonPageBack = NewPageButton(panel, false);
        pages_widget = new QWidget(panel);
        pages_widget->setObjectName("pages_widget");
        pages_widget->setGeometry(70, 435, 132, 42);
        gridLayout = new QGridLayout(pages_widget);
        gridLayout->setObjectName("gridLayout");
        gridLayout->setContentsMargins(0, 0, 0, 0);
        // Gets its owner when it is added to the grid after the dots.
        horizontalLayout_PageIndicator = new QHBoxLayout();
        horizontalLayout_PageIndicator->setObjectName("horizontalLayout_PageIndicator");
        for (int i = 0; i < 4; ++i)
        {
            auto* dot = new QLabel(pages_widget);
            dot->setObjectName(QString("iconPage%1").arg(i + 1));
            dot->setMaximumSize(16, 16);
            dot->setScaledContents(true);
            dot->setPixmap(QPixmap(i == 0 ? ":/icons/circle_active.png" : ":/icons/circle.png"));
            horizontalLayout_PageIndicator->addWidget(dot);
            dots[i] = dot;
        }
        gridLayout->addLayout(horizontalLayout_PageIndicator, 0, 0);
        buttonPageForward = NewPageButton(panel, true);

        headSelector->setCurrentIndex(0);
        retranslateUi();
        // Comes last because it finds the buttons by object name to connect the on_..._clicked
        // slots of the panel; a button created or renamed afterwards would not be connected.
        QMetaObject::connectSlotsByName(panel);
    }

    void retranslateUi()
    {
        // This class is no QObject and has no tr() of its own, so the translation context is named
        // explicitly and must stay "InputHead" for the texts to be found.
        labelTitle->setText(QCoreApplication::translate("InputHead", "Select Head"));
        buttonCreate->setText(QCoreApplication::translate("InputHead", "Create"));
        buttonDelete->setText(QCoreApplication::translate("InputHead", "Delete"));
        SetFormTag(buttonCreate, "ButtonInput");
        SetFormTag(buttonDelete, "ButtonInput");
        buttonPageBack->setText(QString());
        for (QLabel* dot : dots)
            dot->setText(QString());
    }

    QGroupBox* groupBoxHeadSelectorTitle = nullptr;
    QLabel* labelTitle = nullptr;
    QWidget* widget = nullptr;
    QStackedWidget* headSelector = nullptr;
    QButtonGroup* bgHeadFileButtons = nullptr;
    std::vector<MDualTextPushButton*> heads; // buttonHead01 to buttonHead28
    QWidget* horizontalLayoutWidget = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    QPushButton* buttonCreate = nullptr;
    QPushButton* buttonDelete = nullptr;
    QPushButton* buttonPageBack = nullptr;
    QWidget* pages_widget = nullptr;
    QGridLayout* gridLayout = nullptr;
    QHBoxLayout* horizontalLayout_PageIndicator = nullptr;
    QLabel* dots[4] = {};
    QPushButton* buttonPageForward = nullptr;
};

InputHead::InputHead(QWidget* parent)
    : QWidget(parent), touchFilter(new QTouchEventFilter(true, this)), ui(std::make_unique<Ui_InputHead>())
{
    ui->setupUi(this);
}

// Defined here because deleting through the unique_ptr needs the complete Ui_InputHead.
InputHead::~InputHead() = default;

// Rebuilds the table from the manager's current list. It always ends with BUTTONS entries, the
// offered heads first and unused entries marked not valid; heads beyond the last button are left
// out.
void InputHead::PopulatePushButtonLists()
{
    cHeadMgr& heads = *cObjects::headMgr;
    std::vector<cHeadMgr::eHead> offered;
    if (InEditorContext())
    {
        // Switched on just for this query, so that the editor's list is made with the option and
        // later callers of the manager do not find it left on.
        heads.EnableCorruptSmartHead(true);
        offered = heads.getValidHeads();
        heads.EnableCorruptSmartHead(false);
    }
    else
        offered = heads.getValidHeadsByPtype();

    const double residual = heads.GetResidualPressure().get_double(MTORR, ABSOLUTE);
    // The limit itself does not count as vacuum: 999 mTorr refuses gauge heads, 1000 does not.
    const bool underVacuum = residual < USABLE_VACUUM_MTORR; // false for a value that is no number
    buttons.assign(BUTTONS, stHeadPushButton());
    for (unsigned i = 0; i < BUTTONS; ++i)
    {
        stHeadPushButton& entry = buttons[i];
        entry.button = ui->heads[i];
        if (i >= offered.size())
            continue;
        entry.head = offered[i];
        entry.valid = true;
        // Refused only when both hold: the head is natively gauge and the base is under vacuum.
        // Such a head stays in the table so that a press can explain the refusal.
        entry.allowed = !(heads.GetNativePressureType(entry.head) == GAUGE && underVacuum);
    }
}

// Brings the whole panel in line with the head manager: table, buttons, editor controls, then
// paging. Nothing is kept from the previous display, so it can be called after any change, and it
// does nothing while another input is shown.
void InputHead::update_text()
{
    if (cObjects::currentInput != Ui::INPUT_HEAD)
        return;
    cHeadMgr& heads = *cObjects::headMgr;
    const bool editor = InEditorContext();
    const bool editMode = editor && heads.getNewHeadEditMode();
    // Holds painting off until the function returns, so no exit needs to restore it.
    const cUpdatesOff off(this);
    PopulatePushButtonLists();

    unsigned counted = 0;
    // Stays -1 when no offered head is current, and also throughout edit mode, where no head is
    // marked; the first page is shown then.
    int currentPage = -1;
    for (unsigned i = 0; i < BUTTONS; ++i)
    {
        const stHeadPushButton& entry = buttons[i];
        MDualTextPushButton* button = entry.button;
        if (!entry.valid)
        {
            button->setEnabled(false);
            button->setText(QString());
            button->setChecked(false);
            button->hide();
            continue;
        }
        button->setEnabled(true);
        button->show();
        button->setRightIcon(QIcon(heads.isSmartHead(entry.head) ? ":/icons/smarthead.png" : ":/icons/blank.png"));
        button->setText(QString::fromStdString(heads.GetShortHeadString(entry.head)));
        if (!editMode)
        {
            const bool current = entry.head == cObjects::currentHead;
            // The checked button of an exclusive group ignores setChecked(false), so the old mark
            // goes when the new current head is checked. Removing it without a successor takes
            // PullAllExcept.
            button->setChecked(current);
            if (current)
                currentPage = static_cast<int>(i / BUTTONS_PER_PAGE);
        }
        // A greyed head stays touchable: its touch answers why it cannot be chosen.
        SetButtonStyleIfNotAlreadySet(button, entry.allowed ? "ButtonInput" : "ButtonInputGreyed");
        ++counted;
    }

    ui->buttonCreate->setVisible(editor);
    ui->buttonDelete->setVisible(editor);
    if (editor)
    {
        // Greying leaves the button enabled and puts the touch filter on it. Installing the same
        // filter again does not add a second one, so repeated refreshes do no harm, and a single
        // removal takes it off.
        auto grey = [this](QPushButton* button, bool greyed) {
            if (greyed)
                button->installEventFilter(touchFilter);
            else
                button->removeEventFilter(touchFilter);
            SetButtonStyleIfNotAlreadySet(button, greyed ? "ButtonInputGreyed" : "ButtonInput");
        };
        if (editMode)
        {
            // A head being created has no button yet, so none may stay pressed.
            PullAllExcept(nullptr);
            grey(ui->buttonCreate, true);
            grey(ui->buttonDelete, true);
        }
        else
        {
            grey(ui->buttonCreate, false);
            grey(ui->buttonDelete, heads.isSmartHead());
        }
    }

    // Rounds up and keeps the result between one page and the limit. With seven buttons to a page,
    // 8 heads give (8 + 6) / 7 = 2, and no heads still give 1.
    const unsigned pages = std::min(PAGE_LIMIT, std::max(1u, (counted + BUTTONS_PER_PAGE - 1) / BUTTONS_PER_PAGE));
    // A refresh jumps to the page holding the current head, leaving whichever page the user had
    // turned to.
    page = currentPage < 0 ? 0 : currentPage;
    // The page count has to be settled before the dots are painted, because update_page_icons
    // returns early for a single page.
    setupPages(pages);
    update_page_icons();
    ui->headSelector->setCurrentIndex(page);
}

// An exclusive group insists on one checked button, so exclusivity is lifted while the marks are
// removed and restored afterwards. The result is always true.
bool InputHead::PullAllExcept(QPushButton* keep)
{
    ui->bgHeadFileButtons->setExclusive(false);
    PullAllButtonsExcept(ui->bgHeadFileButtons, keep);
    ui->bgHeadFileButtons->setExclusive(true);
    return true;
}

void InputHead::SetScrollGroupVisible(bool visible)
{
    ui->buttonPageBack->setVisible(visible);
    ui->buttonPageForward->setVisible(visible);
    for (QLabel* dot : ui->dots)
        dot->setVisible(visible);
}

// Adapts the dot row to the page count. The first two dots never leave the layout; the third and
// fourth are taken out or put back, and the side margins shrink as dots are added so that the row
// stays compact.
void InputHead::setupPages(unsigned pages)
{
    if (pages == 0)
    {
        pageCount = 1;
        SetScrollGroupVisible(false);
        return;
    }
    pageCount = std::min(pages, PAGE_LIMIT);
    QHBoxLayout* row = ui->horizontalLayout_PageIndicator;
    QLabel* third = ui->dots[2];
    QLabel* fourth = ui->dots[3];
    auto takeOut = [row](QLabel* dot) {
        row->removeWidget(dot);
        dot->hide();
    };
    auto putBack = [row](QLabel* dot) {
        // Removing first makes a repeated call harmless: the dot moves to the end instead of
        // entering twice. The third must therefore be put back before the fourth.
        row->removeWidget(dot);
        row->addWidget(dot);
    };
    switch (pageCount)
    {
    case 1:
        SetScrollGroupVisible(false);
        break;
    case 2:
        // Shows all four dots, so it must come before takeOut hides the surplus ones.
        SetScrollGroupVisible(true);
        takeOut(third);
        takeOut(fourth);
        row->setContentsMargins(40, 0, 40, 0);
        break;
    case 3:
        SetScrollGroupVisible(true);
        putBack(third);
        takeOut(fourth);
        row->setContentsMargins(28, 0, 28, 0);
        break;
    default:
        SetScrollGroupVisible(true);
        putBack(third);
        putBack(fourth);
        row->setContentsMargins(20, 0, 20, 0);
        break;
    }
    // A dot put back gets a new layout item without alignment, so it is set again each time; for a
    // dot outside the row the call has no effect.
    for (QLabel* dot : ui->dots)
        row->setAlignment(dot, Qt::AlignHCenter);
}

void InputHead::update_page_icons()
{
    if (pageCount <= 1)
        return;
    for (int i = 0; i < 4; ++i)
        if (ui->dots[i]->isEnabled())
            ui->dots[i]->setPixmap(QPixmap(i == page ? ":/icons/circle_active.png" : ":/icons/circle.png"));
}

void InputHead::ShowPage()
{
    ui->headSelector->setCurrentIndex(page);
    update_page_icons();
}

void InputHead::on_buttonPageForward_clicked()
{
    ++page;
    // Past the last used page the first one follows. The stack holds more pages than are in use
    // when there are few heads, so pageCount is the limit that normally applies.
    if (page > static_cast<int>(pageCount) - 1 || page >= ui->headSelector->count())
        page = 0;
    ShowPage();
}

void InputHead::on_buttonPageBack_clicked()
{
    --page;
    // Going back from the first page leads to the last one in use: with three pages, -1 becomes 2.
    if (page < 0)
        page = static_cast<int>(pageCount) - 1;
    if (page < 0)
        page = ui->headSelector->count() - 1;
    ShowPage();
}

// Takes a button number counted from 1 and goes through the refusals first: no such head, then a
// gauge head under vacuum. A head the manager accepts is made current at once; any other is put to
// the user as a question.
void InputHead::onHeadButtonPressed(unsigned index)
{
    // The table is tested as well as the constant, since it may not have been filled yet. Testing
    // for 0 first keeps index - 1 from wrapping.
    if (index < 1 || index > BUTTONS || index > buttons.size() || !buttons[index - 1].valid)
    {
        ShowNag(tr("Warning! Invalid head selected. Unable to load."), NAG_OK);
        return;
    }
    const stHeadPushButton& entry = buttons[index - 1];
    if (!entry.allowed)
    {
        ShowNag(tr("Gauge head selection not allowed when base is under vacuum."), NAG_OK);
        return;
    }
    cHeadMgr& heads = *cObjects::headMgr;
    const bool editor = InEditorContext();
    bool newMode = false;
    bool acceptable = false;
    if (editor)
    {
        // Must be read before the option below is switched on. A smart head that is valid only
        // with the option is thereby recognized, and the editor is told to treat it as a new head.
        newMode = entry.head == cHeadMgr::SMART_HEAD && !heads.isValidHead(cHeadMgr::SMART_HEAD);
        heads.EnableCorruptSmartHead(true);
        acceptable = heads.isValidHead(entry.head);
    }
    else
        acceptable = heads.isValidHeadAndPType(entry.head);

    if (acceptable)
    {
        // Blocks for about 2.5 s while the head manager settles the new head.
        heads.setCurrentHead(entry.head, false, false);
        // entry points into the table that update_text refills, so it is not read again once the
        // signals go out.
        emit update_head();
        emit update_edit_mode(newMode);
        LoadInputMenu();
    }
    else
    {
        // The answer reaches another method, so the position is kept in a member, counted from 0
        // unlike index.
        pending = static_cast<int>(index - 1);
        ShowNag(tr("Warning! Absolute head not compatible with gauge base.\n\nContinue?"), NAG_OK_CANCEL, this,
                &InputHead::HandleNag_LoadMismatch);
    }
    // The returns above happen before the option is switched on, so this one place restores it for
    // both outcomes.
    if (editor)
        heads.EnableCorruptSmartHead(false);
}

void InputHead::LoadInputMenu()
{
    // Outside the editor a choice finishes the panel and the menu returns; in the editor the head
    // list stays open.
    if (!InEditorContext())
        emit change_input(Ui::INPUT_MENU);
}

void InputHead::HandleNag_LoadMismatch(NagButtonResponse answer)
{
    // Either affirmative answer counts; anything else loads nothing and selects the head panel
    // again.
    if (answer != NAG_RESPONSE_YES && answer != NAG_RESPONSE_OK)
    {
        emit change_input(Ui::INPUT_HEAD);
        return;
    }
    // The head is looked up by position when the answer arrives, so the range is tested against
    // the table as it is then.
    if (pending >= 0 && static_cast<size_t>(pending) < buttons.size())
        cObjects::headMgr->setCurrentHead(buttons[pending].head, false, false);
    emit update_head();
    emit update_edit_mode(false);
    LoadInputMenu();
}

// Creates no file here: it announces edit mode for a new head and then opens the menu.
void InputHead::on_buttonCreate_clicked()
{
    emit update_edit_mode(true);
    emit change_input(Ui::INPUT_MENU);
}

void InputHead::on_buttonDelete_clicked()
{
    // The current head's file, whichever head button is pressed.
    ShowNag(tr("Delete this head data file?"), NAG_OK_CANCEL, this, &InputHead::HandleNag_Delete);
}

void InputHead::HandleNag_Delete(NagButtonResponse answer)
{
    if (answer != NAG_RESPONSE_YES && answer != NAG_RESPONSE_OK)
    {
        emit change_input(Ui::INPUT_HEAD);
        return;
    }
    // On failure the list and the application are left as they were, and only the message is
    // shown.
    if (!cObjects::headMgr->deleteHeadData())
    {
        ShowNag(tr("Error deleting file"), NAG_OK);
        return;
    }
    ShowNag(tr("Head file deleted"), NAG_OK);
    emit reset_app();
    // Reads the heads again so that the deleted one loses its button; if the reset has moved to
    // another input, this does nothing.
    update_text();
}

// The argument is ignored because the refresh asks the manager for the smart head's state itself.
void InputHead::update_smarthead(bool)
{
    update_text();
}

void InputHead::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi();
    // Passed on for all event types, language changes included, so that QWidget still does its own
    // handling.
    QWidget::changeEvent(event);
}
