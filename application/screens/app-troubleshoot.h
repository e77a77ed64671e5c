#pragma once
// AppTroubleshoot: screen 7. Two pages, each a table of the last 30 rows: the error history, taken
// out of the display error queue, and the remote history, taken out of the remote manager. Rows
// are taken only while the screen is current on the matching page, and then live only in the
// table. The screen refreshes itself every 250 ms and emits nothing.
#include "application/screens/screen-form.h"

#include <QWidget>

#include <list>
#include <string>

class QEvent;
class QGroupBox;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTableWidget;
class QTimer;

class AppTroubleshoot : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ROWS = 30;
    static constexpr int REFRESH_MS = 250;

    explicit AppTroubleshoot(QWidget* parent = nullptr);
    ~AppTroubleshoot() override;

    // Both tables to their last row.
    void scrollToBottom();

public slots:
    // The page shown; nothing unless this screen is current.
    void update_text();
    // Forgets the pending error rows; the table stays.
    void clear_error_list();

    void on_buttonPageForward_clicked();
    void on_buttonPageBack_clicked();
    void on_buttonClear_clicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildForm();
    void RetranslateForm();
    QTableWidget* BuildTable(QWidget* page, const char* name);
    void update_errors();
    void update_remote();
    void updatePageIcons();
    void SetupKineticScrolling();
    void ShowPage(int shown);
    // Moves the rows up by the pending count and writes the pending rows below, newest last; the
    // list ends empty. It holds at most ROWS rows.
    static void ShiftIn(QTableWidget* table, std::list<std::string>& pending);

    QTimer* timer = nullptr;
    std::list<std::string> pendingErrors;
    std::list<std::string> pendingRemote;
    int page = 0;

    QStackedWidget* frameAppTroubleshoot = nullptr;
    QTableWidget* tableErrors = nullptr;
    QTableWidget* tableRemote = nullptr;
    QGroupBox* toolbarAppTroubleshoot = nullptr;
    QLabel* iconAppTroubleshoot = nullptr;
    QLabel* textAppTroubleshoot = nullptr;
    QGroupBox* groupTroubleshootButtons = nullptr;
    QPushButton* buttonClear = nullptr;
    sPageRow pages;
};
