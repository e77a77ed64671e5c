#pragma once
// Finding buttons as a user does: by the face they show.
#include <QString>

class QAbstractButton;
class QWidget;

// The face a user sees on the button (its accessible name: "&&" is drawn as one "&").
QString ShownFace(QAbstractButton* button);

// The one visible button under root showing face; null when none does. Two showing the same
// face are a test failure.
QAbstractButton* VisibleButtonShowing(QWidget* root, const QString& face);
