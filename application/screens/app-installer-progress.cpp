/*
 * Shows a progress bar on an 800 by 480 panel that outside code advances through last_instance,
 * the most recently built overlay. Painting is done with repaint, at once, so the bar moves even
 * while the caller keeps the event loop waiting.
 */
#include "application/screens/app-installer-progress.h"

#include "application/widgets/m-progress-bar.h"

#include <QEvent>
#include <QFrame>
#include <QVariant>

AppInstallerProgress* AppInstallerProgress::last_instance = nullptr;

AppInstallerProgress::AppInstallerProgress(QWidget* parent) : QWidget(parent)
{
    setObjectName("AppInstallerProgress");
    resize(800, 480);
    frame = new QFrame(this);
    frame->setObjectName("frame");
    frame->setGeometry(0, 0, 800, 480);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Raised);
    frame->setProperty("Tag", "FieldInput");
    progress = new MProgressBar(frame);
    progress->setObjectName("progress");
    // Centred on the panel: 100 + 600 / 2 = 400 and 227 + 26 / 2 = 240.
    progress->setGeometry(100, 227, 600, 26);
    progress->setProperty("Tag", "Bargraph");
    progress->setValue(0);
    setWindowTitle(tr("Form"));
    last_instance = this;
}

// The comparison keeps an older overlay from clearing the pointer to a newer one.
AppInstallerProgress::~AppInstallerProgress()
{
    // The installer must not paint into a destroyed overlay.
    if (last_instance == this)
        last_instance = nullptr;
}

void AppInstallerProgress::update_progress(int value)
{
    if (last_instance == nullptr)
        return;
    last_instance->progress->setValue(value);
    last_instance->progress->repaint();
}

// Does not make the widget visible; Qt ignores repaint on a hidden widget, so it must already be
// shown.
void AppInstallerProgress::Show()
{
    repaint();
    frame->repaint();
    progress->repaint();
}

void AppInstallerProgress::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setWindowTitle(tr("Form"));
    QWidget::changeEvent(event);
}
