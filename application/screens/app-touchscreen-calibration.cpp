#include "application/screens/app-touchscreen-calibration.h"

#include "instrument/utility/touch-calibration.h"

#include <QEvent>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QVariant>

AppTouchscreenCalibration::AppTouchscreenCalibration(QWidget* parent) : QWidget(parent)
{
    BuildForm();
}

AppTouchscreenCalibration::~AppTouchscreenCalibration() = default;

void AppTouchscreenCalibration::BuildForm()
{
    setObjectName("AppTouchscreenCalibration");
    resize(800, 480);
    QPalette black = palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base, QPalette::Button})
            black.setColor(group, role, Qt::black);
    setPalette(black);

    frame = new QFrame(this);
    frame->setObjectName("frame");
    frame->setGeometry(0, 0, 800, 480);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setProperty("Tag", QStringList{QStringLiteral("FieldInput")});
    label_text = new QLabel(frame);
    label_text->setObjectName("label_text");
    label_text->setGeometry(0, 50, 800, 200);
    label_text->setFont(QFont(QStringLiteral("DejaVu Sans"), 16));
    label_text->setAlignment(Qt::AlignCenter);
    label_target = new QLabel(frame);
    label_target->setObjectName("label_target");
    label_target->setGeometry(500, 320, 64, 64);
    label_target->setPixmap(QPixmap(QStringLiteral(":/icons/target_white.png")));
    // The 62-pixel drawing in the middle of its 64-pixel label: a label puts it at the left edge
    // otherwise, and every touch would be read a pixel and more off the point it is taken for.
    label_target->setAlignment(Qt::AlignCenter);
    ButtonFinal = new QPushButton(frame);
    ButtonFinal->setObjectName("ButtonFinal");
    ButtonFinal->setGeometry(325, 370, 150, 75);
    ButtonFinal->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    ButtonFinal->setAutoFillBackground(false);
    ButtonFinal->setProperty("Tag", QStringList{QStringLiteral("ButtonInput")});

    RetranslateForm();
    QMetaObject::connectSlotsByName(this);
}

void AppTouchscreenCalibration::RetranslateForm()
{
    setWindowTitle(tr("Form"));
    label_text->setText(tr("Text"));
    label_target->setText(QString());
    ButtonFinal->setText(tr("OK"));
}

void AppTouchscreenCalibration::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        RetranslateForm();
    QWidget::changeEvent(event);
}

void AppTouchscreenCalibration::update_text() {}

QPoint AppTouchscreenCalibration::center_to_label_coordinates(int x, int y) const
{
    return QPoint(x - label_target->width() / 2, y - label_target->height() / 2);
}

void AppTouchscreenCalibration::repaint()
{
    frame->repaint();
    label_text->repaint();
    label_target->repaint();
}

bool AppTouchscreenCalibration::Show()
{
    label_text->setText(tr("Please press the center of each target"));
    ButtonFinal->hide();
    label_target->show();
    std::string pointList;
    const bool calibrated = cTouchCalibration::Run(frame->width(), frame->height(),
                                                   [this](int x, int y) {
                                                       label_target->move(center_to_label_coordinates(x, y));
                                                       repaint();
                                                   },
                                                   pointList);
    label_target->hide();
    // A run the tools did not confirm keeps the old calibration: the screen says so.
    label_text->setText(calibrated ? tr("Touchscreen calibration successful") : tr("Touchscreen calibration failed"));
    ButtonFinal->show();
    return calibrated;
}

void AppTouchscreenCalibration::on_ButtonFinal_clicked()
{
    emit change_app(Ui::APP_SERVICE);
    emit change_input(Ui::INPUT_MENU);
}
