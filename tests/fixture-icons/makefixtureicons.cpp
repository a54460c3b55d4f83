// Draws the "solvane-fixture" icon theme: a few flat glyphs under the names the style asks
// for, so tests see the same icons on every machine. Glyphs are dark grey (monochrome, so they
// recolour) except "help-contents", a blue disc with a grey mark, which keeps its blue.
// "document-open-recent" also comes at 22 and 24 px as desktop themes draw those toolbar
// sizes: the 16-px picture with room around it, so its glyph is no larger than at 16.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor glyph(0x40, 0x40, 0x40);

void drawArrow(QPainter &p, int s, qreal angle)
{
    p.translate(s / 2.0, s / 2.0);
    p.rotate(angle);
    QPainterPath path;
    path.moveTo(-s * 0.35, -s * 0.15);
    path.lineTo(s * 0.35, -s * 0.15);
    path.lineTo(0, s * 0.25);
    path.closeSubpath();
    p.fillPath(path, glyph);
}

QImage draw(const QString &name, int s)
{
    QImage image(s, s, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (name == QLatin1String("arrow-down"))
        drawArrow(p, s, 0);
    else if (name == QLatin1String("arrow-left"))
        drawArrow(p, s, 90);
    else if (name == QLatin1String("arrow-up"))
        drawArrow(p, s, 180);
    else if (name == QLatin1String("arrow-right"))
        drawArrow(p, s, 270);
    else if (name == QLatin1String("process-working-symbolic")) {
        p.setPen(QPen(glyph, s / 8.0));
        p.drawArc(QRectF(s * 0.2, s * 0.2, s * 0.6, s * 0.6), 0, 270 * 16);
    } else if (name == QLatin1String("help-contents")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x20, 0x60, 0xd0));
        p.drawEllipse(QRectF(s * 0.1, s * 0.1, s * 0.8, s * 0.8));
        p.fillRect(QRectF(s * 0.45, s * 0.3, s * 0.1, s * 0.4), glyph);
    } else {
        // A framed sheet whose inner bar height differs per name, so icons are told apart.
        const qreal m = s * 0.15;
        p.fillRect(QRectF(m, m, s - 2 * m, s - 2 * m), glyph);
        const int h = 1 + int(qHash(name) % uint(qMax(1, s / 3)));
        p.setCompositionMode(QPainter::CompositionMode_Clear);
        p.fillRect(QRectF(m * 2, m * 2, s - 4 * m, h), Qt::transparent);
    }
    return image;
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 2)
        return 2;
    const QString root = QString::fromLocal8Bit(argv[1]);
    const QStringList names{
        QStringLiteral("arrow-down"), QStringLiteral("arrow-up"), QStringLiteral("arrow-left"),
        QStringLiteral("arrow-right"), QStringLiteral("process-working-symbolic"), QStringLiteral("edit-cut"),
        QStringLiteral("edit-copy"), QStringLiteral("edit-paste"), QStringLiteral("dialog-ok"),
        QStringLiteral("dialog-ok-apply"), QStringLiteral("dialog-cancel"), QStringLiteral("dialog-close"),
        QStringLiteral("document-save"), QStringLiteral("document-save-all"), QStringLiteral("document-open"),
        QStringLiteral("document-revert"), QStringLiteral("view-refresh"), QStringLiteral("edit-delete"),
        QStringLiteral("edit-undo"), QStringLiteral("help-contents")};
    const QString padded = QStringLiteral("document-open-recent");
    const QList<int> sizes{16, 22, 24, 32};
    QStringList dirs;
    for (int s : sizes) {
        const QString dir = QStringLiteral("%1x%1/actions").arg(s);
        dirs.append(dir);
        if (!QDir().mkpath(root + u'/' + dir))
            return 1;
        const bool toolbarSize = s == 22 || s == 24;
        for (const QString &name : toolbarSize ? QStringList{padded} : names + QStringList{padded}) {
            QImage image = toolbarSize ? QImage(s, s, QImage::Format_ARGB32) : draw(name, s);
            if (toolbarSize) {
                image.fill(Qt::transparent);
                QPainter(&image).drawImage((s - 16) / 2, (s - 16) / 2, draw(name, 16));
            }
            if (!image.save(root + u'/' + dir + u'/' + name + QLatin1String(".png")))
                return 1;
        }
    }
    QFile index(root + QLatin1String("/index.theme"));
    if (!index.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 1;
    QByteArray text = "[Icon Theme]\nName=solvane-fixture\nComment=Test fixture icons\nDirectories=" + dirs.join(u',').toUtf8() + "\n";
    for (int s : sizes)
        text += QStringLiteral("\n[%1x%1/actions]\nSize=%1\nContext=Actions\nType=Fixed\n").arg(s).toUtf8();
    index.write(text);
    return index.error() == QFile::NoError ? 0 : 1;
}
