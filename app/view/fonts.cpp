#include "fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <cmath>
#include <cstdio>

namespace zel {

int pixelsOfPoints(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont qtFont(const Font& f) {
    QFont q(QString::fromStdString(f.face));
    q.setPixelSize(pixelsOfPoints(f.size));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

bool installFonts() {
    const QStringList families = QFontDatabase::families();
    QStringList song;
    // UMing's half-width Latin and digits measure like SimSun's, so texts fit their
    // designed boxes; Noto Serif CJK covers what UMing lacks.
    for (const char* face : {"AR PL UMing CN", "Noto Serif CJK SC"})
        if (families.contains(QString::fromUtf8(face))) song << QString::fromUtf8(face);
    if (song.isEmpty()) {
        // Any face that covers simplified Chinese beats a box.
        const QStringList cjk = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        if (!cjk.isEmpty()) song << cjk.first();
    }
    if (song.isEmpty()) {
        std::fprintf(stderr, "zelvaro: no font with Chinese glyphs found; install fonts-arphic-uming and fonts-noto-cjk\n");
        return false;
    }
    for (const char* face : {"宋体", "SimSun", "新宋体", "NSimSun"})
        QFont::insertSubstitutions(QString::fromUtf8(face), song);

    QApplication::setFont(qtFont(Font{}));

    // The check: a Song face must draw "宋体" itself.
    QFont probe(QString::fromUtf8("宋体"));
    probe.setPixelSize(12);
    QFontMetrics fm(probe);
    const QString sample = QString::fromUtf8("宋体计算");
    for (QChar ch : sample) {
        if (!fm.inFont(ch)) {
            std::fprintf(stderr, "zelvaro: the font %s lacks Chinese glyphs\n",
                         QFontInfo(probe).family().toUtf8().constData());
            return false;
        }
    }
    return true;
}

}  // namespace zel
