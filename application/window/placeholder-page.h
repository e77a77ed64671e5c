#pragma once
// A screen or panel still to be built: an empty page with its class name as title, which takes
// every call the window makes on showing, refreshing and wiring it and emits the signals the
// window connects, so the switching and its wiring stand before the page itself does.
// placeholders.h names each such page; a real page replaces its line there.
#include "instrument/main/ui-ids.h"

#include <QString>
#include <QWidget>

#include <string>

class QPushButton;

class cPlaceholderPage : public QWidget
{
    Q_OBJECT

public:
    cPlaceholderPage(const char* className, QWidget* parent);

    // The title the page shows: its class name.
    QString title() const { return pageTitle; }

    // What showing a screen or panel calls besides update_text.
    void PullAllExcept(QPushButton*) {}
    void ResetToStartCalibration() {}
    int CheckLocalGravityWarning() { return 0; }
    void scrollToBottom() {}
    void Show() {}
    void set_page(int) {}
    int get_page() const { return 0; }
    void set_boolean_signal(int) {}
    void set_field(int) {}
    void set_allow_gauge(bool) {}
    void update_auxiliary_value(int, int) {}

public slots:
    void update_text() {}
    void update_text(bool) {}
    void reset() {}
    void update_uptime() {}
    void update_changes() {}
    void keyboard_execute(std::string&) {}
    void parameter_error() {}
    void input_changed(Ui::eInput) {}
    void select_input(Ui::eInput) {}
    void set_text(std::string) {}
    void set_text(std::string, unsigned long, Ui::eInput) {}
    void set_secondary_text(std::string) {}
    void set_timeout(unsigned long, Ui::eInput) {}
    void set_progress_bar(int) {}
    void update_smarthead(bool) {}
    void select_cal_device(int) {}
    void set_units_target(int) {}
    void set_file_type(int) {}
    void unlock_cal(bool) {}
    void unlock_service(bool) {}
    void editMode(bool) {}
    void enable_bar_graph(bool) {}
    void enable_tare(bool) {}
    void enable_uptime_clock(bool) {}
    void update_auxiliary(int, int) {}
    void pendingMode(bool) {}
    void set_pending(int) {}

signals:
    void change_app(Ui::eApp app);
    void change_input(Ui::eInput input);
    void change_aux_input(int field);
    void change_units_target(int target);
    void change_language(int language);
    void information(std::string text);
    void information(std::string text, unsigned long ms, Ui::eInput next);
    void set_timeout_signal(unsigned long ms, Ui::eInput next);
    void status(std::string text);
    void update_display();
    void update_display(bool refresh);
    void redraw();
    void update_head();
    void reset_app();
    void update_edit_mode(bool on);
    void update_pending_mode(bool on);
    void update_pending(int value);
    void update_auxiliary_signal(int field, int display);
    void new_keyboard_value(std::string& text);
    void parameter_error_signal();
    void timedout(Ui::eInput next);
    void request_update_display();
    void reboot();
    void unlock_cal_signal(bool on);
    void unlock_service_signal(bool on);
    void set_file_type_signal(int type);
    void enable_bar_graph_signal(bool on);
    void enable_tare_signal(bool on);
    void enable_uptime_clock_signal(bool on);
    void select_cal_device_signal(int device);

private:
    QString pageTitle;
};
