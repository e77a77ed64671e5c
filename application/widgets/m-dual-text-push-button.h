#pragma once
// A push button with a second text at its right edge and an optional icon just left of it: rows
// of buttons that show a name on the left and a value on the right. The right text ends 8 pixels
// from the right edge; the icon ends 4 pixels before the text begins.
#include <QIcon>
#include <QMetaType>
#include <QPushButton>
#include <QString>

class MDualTextPushButton : public QPushButton
{
    Q_OBJECT
public:
    explicit MDualTextPushButton(QWidget* parent = nullptr);
    explicit MDualTextPushButton(const QString& text, QWidget* parent = nullptr);
    // For the meta-type system: a copy is a button without parent that has the right text only.
    MDualTextPushButton(const MDualTextPushButton& other);
    MDualTextPushButton& operator=(const MDualTextPushButton& other);
    ~MDualTextPushButton() override = default;

    // Both repaint at once, not on the next pass of the event loop.
    void setRightText(const QString& text);
    const QString& getRightText() const { return rightText; }
    void setRightIcon(const QIcon& icon);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString rightText;
    QIcon rightIcon;
};

Q_DECLARE_METATYPE(MDualTextPushButton)
