#pragma once
// The stacked-list form of the head parameter and unit panels: a title box over a one-page
// stacked widget whose column holds the choices, then blank spares. Built from a table of rows;
// texts in the panel's class context.
#include <QSize>
#include <QWidget>

#include <memory>

#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class QEvent;

struct sUnitListRow
{
    const char* name;
    const char* text; // nullptr: a spare, disabled and blank
};

struct sUnitListShape
{
    const char* context; // the panel's class name
    const char* title;
    const char* stackName;
    std::vector<sUnitListRow> rows;
    bool wide;            // the head editor's panels: the taller column of 268-wide buttons
    bool checkableSpares; // spares checkable and auto-exclusive, with the blank icon
};

class cUnitListForm
{
public:
    explicit cUnitListForm(const sUnitListShape& shape) : shape(shape) {}
    cUnitListForm(const cUnitListForm&) = delete;
    cUnitListForm& operator=(const cUnitListForm&) = delete;

    void setupUi(QWidget* panel);
    void retranslateUi();
    QPushButton* Button(const char* name) const;

    QGroupBox* groupBoxMenuTitle = nullptr;
    QLabel* labelInputMenuText = nullptr;
    QStackedWidget* stack = nullptr;
    QWidget* appSettingsField = nullptr;
    QVBoxLayout* verticalLayout_1 = nullptr;
    std::vector<QPushButton*> buttons;

private:
    const sUnitListShape& shape;
};

// What the panels of this form share: they own it, and those that follow a language change set
// its texts again (the head editor's model and Kn units panels keep the texts they were built
// with).
class cUnitListPanel : public QWidget
{
    Q_OBJECT

public:
    ~cUnitListPanel() override;

protected:
    // The panel's constructor builds the form (ui->setupUi(this)) once its own class is in
    // place, so that its click slots are found by name.
    cUnitListPanel(QWidget* parent, const sUnitListShape& shape, bool followLanguage);
    void changeEvent(QEvent* event) override;

    std::unique_ptr<cUnitListForm> ui;

private:
    bool followLanguage;
};
