// Build tool: renders one icon drawn as SVG to the PNG the resources carry, at the largest size
// the screens show it at. The sizes come from a manifest of lines "name width height" ('#'
// starts a comment); an icon without a line gets 48x48. The drawing keeps its aspect ratio and
// sits centred; what it does not cover stays transparent.
//
//   hvx7300-render-icon ICON.svg ICON.png [SIZES.txt]
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>
#include <cstdio>
#include <optional>

namespace
{
constexpr int DEFAULT_SIZE = 48;
// Larger than anything the 800x480 display shows; a typo such as "640 640" is refused.
constexpr int LARGEST_SIZE = 800;

int Fail(const QString& message)
{
    std::fprintf(stderr, "hvx7300-render-icon: %s\n", message.toLocal8Bit().constData());
    return 1;
}

// The size the manifest gives name, the default when it names it not; nothing (with the reason
// in error) when the manifest has a line that is no "name width height" or names it twice.
std::optional<QSize> ManifestSize(const QString& path, const QString& name, QString& error)
{
    QSize size(DEFAULT_SIZE, DEFAULT_SIZE);
    if (path.isEmpty() || !QFileInfo::exists(path))
        return size;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
    {
        error = path + ": cannot be read";
        return std::nullopt;
    }
    QTextStream in(&file);
    bool found = false;
    for (int lineNumber = 1; !in.atEnd(); ++lineNumber)
    {
        QString line = in.readLine();
        line = line.left(line.indexOf(QLatin1Char('#'))).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        bool widthOk = false;
        bool heightOk = false;
        const int width = fields.size() == 3 ? fields[1].toInt(&widthOk) : 0;
        const int height = fields.size() == 3 ? fields[2].toInt(&heightOk) : 0;
        if (!widthOk || !heightOk || width < 1 || height < 1 || width > LARGEST_SIZE || height > LARGEST_SIZE)
        {
            error = QStringLiteral("%1:%2: expected \"name width height\" with sizes 1 to %3, not \"%4\"")
                        .arg(path)
                        .arg(lineNumber)
                        .arg(LARGEST_SIZE)
                        .arg(line);
            return std::nullopt;
        }
        if (fields[0] != name)
            continue;
        if (found)
        {
            error = QStringLiteral("%1:%2: a second line for %3").arg(path).arg(lineNumber).arg(name);
            return std::nullopt;
        }
        found = true;
        size = QSize(width, height);
    }
    return size;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || argc > 4)
    {
        std::fprintf(stderr, "usage: hvx7300-render-icon ICON.svg ICON.png [SIZES.txt]\n");
        return 2;
    }
    // A build needs no display: text in a drawing is laid out with the offscreen platform.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString svgPath = QString::fromLocal8Bit(argv[1]);
    const QString pngPath = QString::fromLocal8Bit(argv[2]);
    const QString sizesPath = argc == 4 ? QString::fromLocal8Bit(argv[3]) : QString();

    QString error;
    const std::optional<QSize> size = ManifestSize(sizesPath, QFileInfo(svgPath).completeBaseName(), error);
    if (!size)
        return Fail(error);
    QSvgRenderer renderer(svgPath);
    if (!renderer.isValid())
        return Fail(svgPath + ": no valid SVG drawing");
    renderer.setAspectRatioMode(Qt::KeepAspectRatio);

    QImage image(*size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(*size)));
    }
    // Written whole or not at all, so a failed run leaves no PNG that looks up to date.
    const QString partial = pngPath + QStringLiteral(".part");
    if (!image.save(partial, "PNG"))
        return Fail(pngPath + ": cannot be written");
    QFile::remove(pngPath);
    if (!QFile::rename(partial, pngPath))
    {
        QFile::remove(partial);
        return Fail(pngPath + ": cannot be written");
    }
    return 0;
}
