#pragma once
// The backlight panel (input 4): a vertical slider of the steps 1 to 10. Every step the slider
// reports is applied at once; a drag stores its last step when the handle is let go, a step made
// without dragging (a touch on the groove) is stored at once. The panel never closes itself.
#include "instrument/main/ui-ids.h"

#include <QWidget>

class QEvent;
class QGroupBox;
class QLabel;
class QSlider;

class InputBrightness : public QWidget
{
    Q_OBJECT

public:
    explicit InputBrightness(QWidget* parent = nullptr);
    ~InputBrightness() override;

    // Applies a step; true when the backlight took a new one (the settings screen is then
    // shown again with it).
    bool set_brightness(unsigned int step);

public slots:
    // Moves the slider to the instrument's step; stores nothing (no test of the current input).
    void update_text();
    void changeEvent(QEvent* event) override;

signals:
    void change_app(Ui::eApp app);

private slots:
    void on_brightnessSlider_valueChanged(int value);
    void on_brightnessSlider_sliderReleased();

private:
    struct sForm
    {
        QGroupBox* groupBoxLanguageSelectorTitle;
        QLabel* labelLanguageSelectorText;
        QSlider* brightnessSlider;
    };
    void Retranslate();

    sForm* ui;
};
