/*
 * A vertical slider sets the display brightness through the instrument manager, where applying a
 * step and storing it are separate calls. Each value the slider reports goes to set_brightness,
 * and storing waits for the handle's release if it is held. In the other direction update_text
 * moves the slider to the manager's step. The constructor builds the widgets by hand and leaves
 * the texts to Retranslate, so a language change can set them again.
 */
#include "application/dialogs/input-brightness.h"

#include "application/dialogs/selector-form.h"
#include "instrument/main/instmgr.h"
#include "instrument/main/objects.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMetaObject>
#include <QSlider>
#include <QStringList>
#include <QVariant>

namespace
{
const char* const SLIDER_STYLE = "QSlider::groove:vertical { background: black; width: 15px; height: 380px;"
                                 " position: relative; top: 0px; }"
                                 "QSlider::handle:vertical { height: 37px;"
                                 " background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #eee, stop:1 #ccc);"
                                 " border: 1px solid #5c5c5c; border-radius: 18px; margin: -3px -13px; }"
                                 "QSlider::add-page:vertical { background: rgb(0, 0, 147); border: 1px solid #777;"
                                 " height: 10px; border-radius: 0px; }"
                                 "QSlider::sub-page:vertical { background: #000; border: 1px solid #777;"
                                 " height: 10px; border-radius: 0px; }";
// The lowest step is 1, so the slider has no position for step 0.
constexpr int STEP_MIN = 1;
constexpr int STEP_MAX = 10;
} // namespace

InputBrightness::InputBrightness(QWidget* parent) : QWidget(parent), ui(new sForm)
{
    setObjectName(QStringLiteral("InputBrightness"));
    resize(272, 480);
    setWindowTitle(QString());

    ui->groupBoxLanguageSelectorTitle = new QGroupBox(this);
    ui->groupBoxLanguageSelectorTitle->setObjectName(QStringLiteral("groupBoxLanguageSelectorTitle"));
    ui->groupBoxLanguageSelectorTitle->setGeometry(52, 0, 220, 48);
    SetFormTag(ui->groupBoxLanguageSelectorTitle, "FieldInput");
    ui->labelLanguageSelectorText = new QLabel(ui->groupBoxLanguageSelectorTitle);
    ui->labelLanguageSelectorText->setObjectName(QStringLiteral("labelLanguageSelectorText"));
    ui->labelLanguageSelectorText->setGeometry(4, 0, 216, 51);
    QFont font = ui->labelLanguageSelectorText->font();
    font.setPointSize(14);
    ui->labelLanguageSelectorText->setFont(font);

    ui->brightnessSlider = new QSlider(Qt::Vertical, this);
    ui->brightnessSlider->setObjectName(QStringLiteral("brightnessSlider"));
    ui->brightnessSlider->setGeometry(110, 67, 50, 401); // right edge at x 159
    ui->brightnessSlider->setRange(STEP_MIN, STEP_MAX);
    ui->brightnessSlider->setSingleStep(1);
    ui->brightnessSlider->setPageStep(1);
    // Set before the slots are connected at the end of the constructor, so building the panel does
    // not change the backlight.
    ui->brightnessSlider->setValue(STEP_MAX);
    ui->brightnessSlider->setSliderPosition(STEP_MAX);
    // With tracking on, valueChanged comes during the drag and the backlight follows the finger;
    // without it the value would change only at the release.
    ui->brightnessSlider->setTracking(true);
    ui->brightnessSlider->setStyleSheet(QString::fromLatin1(SLIDER_STYLE));

    Retranslate();
    // Finds the slider by its object name, so it has to come after the names are set.
    QMetaObject::connectSlotsByName(this);
}

InputBrightness::~InputBrightness()
{
    // Frees only the struct of pointers. The widgets have this panel as parent, the label by way
    // of the title box, and Qt deletes them with it.
    delete ui;
}

void InputBrightness::Retranslate()
{
    ui->labelLanguageSelectorText->setText(QCoreApplication::translate("InputBrightness", "Brightness"));
    ui->brightnessSlider->setProperty("Tag", QStringList{QCoreApplication::translate("InputBrightness", "QSlider")});
}

void InputBrightness::update_text()
{
    // The slider reports the new value, which finds the step unchanged: nothing is stored.
    ui->brightnessSlider->setValue(static_cast<int>(cObjects::instrumentMgr->getDisplayBrightness()));
}

void InputBrightness::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        Retranslate();
    QWidget::changeEvent(event);
}

bool InputBrightness::set_brightness(unsigned int step)
{
    if (!cObjects::instrumentMgr->setDisplayBrightness(step))
        return false;
    emit change_app(Ui::APP_SETTINGS);
    return true;
}

void InputBrightness::on_brightnessSlider_valueChanged(int value)
{
    // Keeps zero and negative values from the cast to unsigned below, where -1 would become a huge
    // step.
    if (value < STEP_MIN)
        return;
    // A step taken without the handle held (a touch on the groove) has no release to store it.
    if (set_brightness(static_cast<unsigned>(value)) && !ui->brightnessSlider->isSliderDown())
        cObjects::instrumentMgr->saveDisplayBrightness();
}

// A drag from step 3 to step 8 can apply several steps on its way but stores once, here.
void InputBrightness::on_brightnessSlider_sliderReleased()
{
    cObjects::instrumentMgr->saveDisplayBrightness();
}
