#pragma once
// The head chooser (input 12): the heads of slots 0 to 27, seven to a page on up to four pages.
// In the head editor's context it offers every valid head, a connected smart head without valid
// data included, with Create and Delete, and stays open after a choice; elsewhere it offers only
// the heads that suit the base and goes back to the menu. A gauge head is greyed and refused
// while the base is under vacuum.
#include "application/panels/input-nag.h"
#include "instrument/main/headmgr.h"

#include <QWidget>

#include <memory>
#include <string>
#include <vector>

class MDualTextPushButton;
class QEvent;
class QPushButton;
class QTouchEventFilter;
class Ui_InputHead;

class InputHead : public QWidget
{
    Q_OBJECT

public:
    static constexpr unsigned PAGE_LIMIT = 4;
    static constexpr unsigned BUTTONS_PER_PAGE = 7;
    static constexpr unsigned BUTTONS = PAGE_LIMIT * BUTTONS_PER_PAGE;

    struct stHeadPushButton
    {
        MDualTextPushButton* button = nullptr;
        cHeadMgr::eHead head = cHeadMgr::SMART_HEAD;
        bool valid = false;
        bool allowed = false;
    };

    explicit InputHead(QWidget* parent = nullptr);
    ~InputHead() override;

    bool PullAllExcept(QPushButton* keep);
    // index 1 to 28: the button of that number.
    void onHeadButtonPressed(unsigned index);
    void PopulatePushButtonLists();
    void setupPages(unsigned pages);
    void SetScrollGroupVisible(bool visible);
    void update_page_icons();
    void LoadInputMenu();
    void HandleNag_LoadMismatch(NagButtonResponse answer);
    void HandleNag_Delete(NagButtonResponse answer);

signals:
    void update_head();
    void change_input(int input);
    void update_edit_mode(bool on);
    void information(std::string text);
    void reset_app();

public slots:
    // Relabels, restyles and pages the buttons; nothing unless the chooser is the current input.
    // A slot: the window refreshes the panel it shows by the slot's name.
    void update_text();
    void changeEvent(QEvent* event) override;
    void on_buttonPageBack_clicked();
    void on_buttonPageForward_clicked();
    void on_buttonHead01_clicked() { onHeadButtonPressed(1); }
    void on_buttonHead02_clicked() { onHeadButtonPressed(2); }
    void on_buttonHead03_clicked() { onHeadButtonPressed(3); }
    void on_buttonHead04_clicked() { onHeadButtonPressed(4); }
    void on_buttonHead05_clicked() { onHeadButtonPressed(5); }
    void on_buttonHead06_clicked() { onHeadButtonPressed(6); }
    void on_buttonHead07_clicked() { onHeadButtonPressed(7); }
    void on_buttonHead08_clicked() { onHeadButtonPressed(8); }
    void on_buttonHead09_clicked() { onHeadButtonPressed(9); }
    void on_buttonHead10_clicked() { onHeadButtonPressed(10); }
    void on_buttonHead11_clicked() { onHeadButtonPressed(11); }
    void on_buttonHead12_clicked() { onHeadButtonPressed(12); }
    void on_buttonHead13_clicked() { onHeadButtonPressed(13); }
    void on_buttonHead14_clicked() { onHeadButtonPressed(14); }
    void on_buttonHead15_clicked() { onHeadButtonPressed(15); }
    void on_buttonHead16_clicked() { onHeadButtonPressed(16); }
    void on_buttonHead17_clicked() { onHeadButtonPressed(17); }
    void on_buttonHead18_clicked() { onHeadButtonPressed(18); }
    void on_buttonHead19_clicked() { onHeadButtonPressed(19); }
    void on_buttonHead20_clicked() { onHeadButtonPressed(20); }
    void on_buttonHead21_clicked() { onHeadButtonPressed(21); }
    void on_buttonHead22_clicked() { onHeadButtonPressed(22); }
    void on_buttonHead23_clicked() { onHeadButtonPressed(23); }
    void on_buttonHead24_clicked() { onHeadButtonPressed(24); }
    void on_buttonHead25_clicked() { onHeadButtonPressed(25); }
    void on_buttonHead26_clicked() { onHeadButtonPressed(26); }
    void on_buttonHead27_clicked() { onHeadButtonPressed(27); }
    void on_buttonHead28_clicked() { onHeadButtonPressed(28); }
    void on_buttonCreate_clicked();
    void on_buttonDelete_clicked();
    // The smart head came or went.
    void update_smarthead(bool connected);

private:
    void ShowPage();

    QTouchEventFilter* touchFilter;
    std::unique_ptr<Ui_InputHead> ui;
    std::vector<stHeadPushButton> buttons;
    unsigned pageCount = 1;
    int page = 0;
    int pending = 0;
};
