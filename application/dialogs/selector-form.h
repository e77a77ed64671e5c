#pragma once
// The form shared by the choice panels: a title box at the top and a column of checkable push
// buttons, the choices and blank spare buttons that keep the choices at their place. A panel
// describes its column once (a table of rows) and the form builds it, sets its texts through the
// translator in the panel's class context and binds the panel's on_<button>_clicked slots by
// object name. The panels also share the steps of their refresh, below.
#include "instrument/main/ui-ids.h"

#include <QSize>
#include <QWidget>

#include <memory>

#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QEvent;
class QVBoxLayout;

// One row of the column, top to bottom.
struct sSelectorRow
{
    const char* name; // object name: the click slot is on_<name>_clicked()
    const char* text; // source text in the panel's context; nullptr for a spare (disabled, blank)
    int group;        // index of its exclusive button group; -1 for none (auto-exclusive)
    const char* tag;  // nullptr: "ButtonInput" for a choice, "Disabled" for a spare
};

struct sSelectorShape
{
    const char* context; // the panel's class name: object name and translation context
    const char* title;
    std::vector<sSelectorRow> rows;
    std::vector<const char*> groups = {}; // object names of the exclusive button groups
    int boxY = 48;                        // top of the choice box
    int margin = 4;                       // of the column's layout on every side
    int spacing = -1;                     // of the column's layout; -1 the style's
    QSize buttonSize = QSize();           // fixed size; an empty size: minimum height 40 only
    // The older form of the filter panel: the column in a plain container, buttons in the
    // application's font.
    bool plainContainer = false;
};

// The choices, then spares of those names.
std::vector<sSelectorRow> ChoicesThenSpares(std::vector<sSelectorRow> choices, const std::vector<const char*>& spares);
// The spares under the two choices of the on/off and two-way forms: 7, 8, then 1 to 5.
const std::vector<const char*>& SparesUnderTwo();
// Those forms' two auto-exclusive choices "On" and "Off" (texts in the panel's context).
std::vector<sSelectorRow> OnOffColumn();

class cSelectorForm
{
public:
    explicit cSelectorForm(const sSelectorShape& shape) : shape(shape) {}
    virtual ~cSelectorForm() = default;
    cSelectorForm(const cSelectorForm&) = delete;
    cSelectorForm& operator=(const cSelectorForm&) = delete;

    // Builds the widgets as children of the panel (which owns them), sets the texts and binds the
    // click slots by name.
    void setupUi(QWidget* panel);
    // Sets every text again from the translator: the title, the choices, the spares blank.
    void retranslateUi();

    // The button of that object name; nullptr when the column has none.
    QPushButton* Button(const char* name) const;
    // The button of row index; nullptr past the column.
    QPushButton* Row(size_t index) const { return index < buttons.size() ? buttons[index] : nullptr; }

    QGroupBox* groupBoxSelectorTitle = nullptr;
    QLabel* labelSelectorText = nullptr;
    QWidget* groupBox = nullptr; // the choice box (a QGroupBox), or the plain container
    QVBoxLayout* verticalLayout = nullptr;
    std::vector<QPushButton*> buttons; // in row order
    std::vector<QButtonGroup*> buttonGroups;

private:
    const sSelectorShape& shape;
};

// What the panels of the selector form share: they own their form, which their constructor
// hands over once the panel's own class is in place (so that its click slots are found by name),
// and set its texts again on a language change.
class cSelectorPanel : public QWidget
{
    Q_OBJECT

public:
    ~cSelectorPanel() override;

public slots:
    void changeEvent(QEvent* event) override;

protected:
    explicit cSelectorPanel(QWidget* parent) : QWidget(parent) {}
    // Takes the form, builds it on this panel and binds the click slots.
    void Adopt(cSelectorForm* form);

private:
    std::unique_ptr<cSelectorForm> form;
};

// The title box of the units forms (groupBoxMenuTitle holding labelInputMenuText) at y; the label
// in "DejaVu Sans", 16 points.
void BuildMenuTitle(QWidget* panel, int y, QGroupBox*& box, QLabel*& label);
// A choice button of the units forms: fixed size policy at least that size, 16 points.
QPushButton* BuildUnitButton(QWidget* parent, const char* name, QSize minimum);

// The steps every panel's refresh shares: nothing unless the panel is the current input, and
// the panel's repainting off for the refresh, on again on every way out.
bool IsCurrentInput(Ui::eInput own);

class cUpdatesOff
{
public:
    explicit cUpdatesOff(QWidget* panel);
    ~cUpdatesOff();
    cUpdatesOff(const cUpdatesOff&) = delete;
    cUpdatesOff& operator=(const cUpdatesOff&) = delete;

private:
    QWidget* panel;
};

// The panel's look: one word of the style sheet's classes, as a one-element list, as forms set it.
void SetFormTag(QWidget* widget, const char* tag);

// The paging row's back or forward button of a two-page or four-page panel, at the panel's
// bottom: "buttonPageBack" or "buttonPageForward".
QPushButton* NewPageButton(QWidget* panel, bool forward);
// The page a paging button turns to from page among count: round from the last to the first and
// from the first to the last.
int TurnedPage(int page, int count, bool forward);
