// SPDX-License-Identifier: GPL-3.0-or-later
#include "fonts.h"

#include <QApplication>
#include <QFile>
#include <QRegularExpression>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QStringList>
#include <cmath>
#include <cstdio>

namespace zel {

// Points the Chinese Song names at an installed CJK face and patches stored SVG drawings so that
// their bold Chinese text uses a face with a real bold. installFonts() has to run first: the
// substitutes it registers are the list findBoldSongFace() searches, and the result of that first
// search is kept for the process. svgWithBoldFace() then works with that kept name. Sizes come in
// points and become pixels at 96 per inch, so 9 points give 12 pixels.
int pixelsOfPoints(double points) { return static_cast<int>(std::lround(points * 96.0 / 72.0)); }

QFont qtFont(const Font& f) {
    QFont q(QString::fromStdString(f.face));
    q.setPixelSize(pixelsOfPoints(f.size));
    q.setBold(f.bold);
    q.setItalic(f.italic);
    q.setUnderline(f.underline);
    return q;
}

namespace {

// The first of the Song substitutes that has a real bold.
QString findBoldSongFace() {
    // Follows the order of the substitutes, so the preferred face wins when several have a bold;
    // an empty string means that none has one.
    const QStringList families = QFontDatabase::families();
    for (const QString& substitute : QFont::substitutes(QStringLiteral("SimSun"))) {
        for (const QString& face : families) {
            if (face.compare(substitute, Qt::CaseInsensitive) == 0 &&
                QFontDatabase::weight(face, QStringLiteral("Bold")) >= QFont::Bold)
                return face;
        }
    }
    return {};
}

bool hasChinese(const QString& s) {
    for (QChar c : s)
        if (c.unicode() >= 0x4E00 && c.unicode() <= 0x9FFF) return true;
    return false;
}

// Looked up once; installFonts does it on the GUI thread, before pictures are drawn on others.
const QString& boldSongFace() {
    static const QString face = findBoldSongFace();
    return face;
}

}  // namespace

QByteArray svgWithBoldFace(const QString& path) {
    QFile file(path);
    // An unreadable file gives empty bytes. Without a bold face, or without the word "bold" in the
    // file, the bytes go back untouched and the decoding is skipped.
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray data = file.readAll();
    const QString& face = boldSongFace();
    if (face.isEmpty() || !data.contains("bold")) return data;
    QString svg = QString::fromUtf8(data);
    static const QRegularExpression boldText(
        QStringLiteral(R"re((<text\b[^>]*font-weight="bold"[^>]*>)([^<]*))re"));
    static const QRegularExpression family(QStringLiteral(R"re(\sfont-family="([^"]*)")re"));
    QString out;
    qsizetype at = 0;
    for (auto it = boldText.globalMatch(svg); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        QString tag = m.captured(1);
        const QRegularExpressionMatch own = family.match(tag);
        // A tag that names its own family is judged by that name, one that names none by whether
        // its text holds a Chinese character.
        const bool song = own.hasMatch() ? own.captured(1).contains(QStringLiteral("SimSun")) ||
                                               own.captured(1).contains(QStringLiteral("宋体"))
                                         : hasChinese(m.captured(2));
        if (song) {
            // The old attribute goes first, as XML allows an attribute only once per tag; 5 is the
            // length of "<text", so the new one lands right behind the element name.
            if (own.hasMatch()) tag.remove(own.capturedStart(), own.capturedLength());
            tag.insert(5, QStringLiteral(" font-family=\"%1\"").arg(face));
        }
        out += svg.mid(at, m.capturedStart() - at) + tag;
        // Continues behind the opening tag, not behind the whole match, so the text itself is
        // copied with the next stretch.
        at = m.capturedEnd(1);
    }
    out += svg.mid(at);
    return out.toUtf8();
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
    boldSongFace();
    return true;
}

}  // namespace zel
