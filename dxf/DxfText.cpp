/*
 * Turns the raw bytes of a drawing's text into readable characters and strips its inline format
 * codes. Bytes come first: codecFor picks a codec from the file's version and code page, and
 * decode accepts its null result and then tells the encoding from the bytes themselves. The
 * decoded string can then go to plain, which gives the bare text, and to colourIndex, which reads
 * only the colour codes. These two scan separately and share no state, so colourIndex needs the
 * string with its codes still in it.
 */
#include "dxf/DxfText.h"

#include <QTextCodec>

namespace {

bool hex(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || (c >= QLatin1Char('a') && c <= QLatin1Char('f')) ||
           (c >= QLatin1Char('A') && c <= QLatin1Char('F'));
}

// \U+XXXX at i: the character it stands for, or a null one.
QChar unicodeEscape(const QString &text, int i)
{
    // The length test comes first because it guards the reads by index that follow; the escape is
    // seven characters long.
    if (i + 7 > text.size() || text.at(i) != QLatin1Char('\\') || text.at(i + 1).toUpper() != QLatin1Char('U') ||
        text.at(i + 2) != QLatin1Char('+'))
        return QChar();
    // The digits are checked here because the conversion below is not asked whether it succeeded.
    for (int k = i + 3; k < i + 7; ++k) {
        if (!hex(text.at(k)))
            return QChar();
    }
    return QChar(text.midRef(i + 3, 4).toUShort(nullptr, 16));
}

// %%d, %%p, %%c and %%%: the characters they stand for.
QChar percentCode(QChar c)
{
    switch (c.toLower().unicode()) {
    case 'd':
        return QChar(0x00B0);
    case 'p':
        return QChar(0x00B1);
    case 'c':
        return QChar(0x00D8);
    case '%':
        return QLatin1Char('%');
    default:
        // Null means "not a code", and plain then leaves the percent signs as written.
        return QChar();
    }
}

} // namespace

QString DxfText::plain(const QString &mtext)
{
    QString out;
    // No code yields more characters than it takes up, so this room is enough for the whole
    // result.
    out.reserve(mtext.size());
    const int n = mtext.size();
    // The first ';' at or after a code's value: found once for all the codes
    // before it, so that a text of codes without one is read in one pass.
    int semicolon = -1;
    for (int i = 0; i < n; ++i) {
        const QChar c = mtext.at(i);
        if (c == QLatin1Char('{') || c == QLatin1Char('}'))
            continue;
        if (c == QLatin1Char('%') && i + 2 < n && mtext.at(i + 1) == QLatin1Char('%') &&
            !percentCode(mtext.at(i + 2)).isNull()) {
            out += percentCode(mtext.at(i + 2));
            // Two here and one from the loop pass the three characters: "45%%d" gives 45 and a
            // degree sign.
            i += 2;
            continue;
        }
        if (c == QLatin1Char('^') && i + 1 < n) {
            // Caret notation: ^I a tab, ^J a line break, "^ " the caret itself.
            const QChar next = mtext.at(i + 1);
            if (next == QLatin1Char(' ') || next == QLatin1Char('I') || next == QLatin1Char('J')) {
                out += next == QLatin1Char(' ')   ? QLatin1Char('^')
                       : next == QLatin1Char('I') ? QLatin1Char('\t')
                                                  : QLatin1Char('\n');
                ++i;
                continue;
            }
        }
        // A backslash that ends the text has nothing to escape and is kept.
        if (c != QLatin1Char('\\') || i + 1 >= n) {
            out += c;
            continue;
        }
        // Tested before the switch, which has no case for U and would drop everything up to the
        // next ';'.
        const QChar unicode = unicodeEscape(mtext, i);
        if (!unicode.isNull()) {
            out += unicode;
            i += 6;
            continue;
        }
        const QChar code = mtext.at(i + 1);
        switch (code.unicode()) {
        case '\\':
        case '{':
        case '}':
            out += code;
            ++i;
            continue;
        case 'P':
            out += QLatin1Char('\n');
            ++i;
            continue;
        case 'N':
        case '~':
            out += QLatin1Char(' ');
            ++i;
            continue;
        case 'L':
        case 'l':
        case 'O':
        case 'o':
        case 'K':
        case 'k':
        case 'X':
            ++i;
            continue;
        default:
            break;
        }
        // A code with a value runs to its ';'; a stacked fraction (\S) shows its parts.
        if (semicolon < i + 2 && semicolon < n) {
            semicolon = mtext.indexOf(QLatin1Char(';'), i + 2);
            // n records that no ';' is left, so later codes do not search again.
            if (semicolon < 0)
                semicolon = n;
        }
        const int end = semicolon < n ? semicolon : -1;
        if (end < 0) {
            // No end: nothing is swallowed, the text stays as written.
            out += c;
            continue;
        }
        if (code == QLatin1Char('S')) {
            // Only the characters between the S and the ';' are taken: "\S1^2;" gives "1/2".
            QString stacked = mtext.mid(i + 2, end - i - 2);
            for (QChar &s : stacked) {
                if (s == QLatin1Char('^') || s == QLatin1Char('#'))
                    s = QLatin1Char('/');
            }
            out += stacked;
        }
        // The loop's own step then passes the ';', so "\H2.5;Text" leaves "Text".
        i = end;
    }
    return out;
}

// The last complete colour code wins: "\C1;a\C3;b" gives 3. The result is -1 without one, or when
// the last one's value is not a number.
int DxfText::colourIndex(const QString &mtext)
{
    int found = -1;
    int semicolon = -1;
    for (int at = mtext.indexOf(QLatin1String("\\C")); at >= 0; at = mtext.indexOf(QLatin1String("\\C"), at + 2)) {
        // An escaped backslash before it makes the C a letter.
        int slashes = 0;
        for (int k = at - 1; k >= 0 && mtext.at(k) == QLatin1Char('\\'); --k)
            ++slashes;
        // In "\\C1;" one backslash precedes the match, so it is skipped; with two before it, they
        // escape each other and the code counts.
        if (slashes % 2)
            continue;
        if (semicolon < at + 2)
            semicolon = mtext.indexOf(QLatin1Char(';'), at + 2);
        const int end = semicolon;
        // Without a ';' from here on, no later code can be complete either.
        if (end < 0)
            break;
        bool ok = false;
        const int index = mtext.midRef(at + 2, qMin(end - at - 2, 4)).toInt(&ok);
        found = ok ? index : -1;
    }
    return found;
}

QTextCodec *DxfText::codecFor(const QByteArray &version, const QByteArray &codePage)
{
    // Compared as text, byte by byte; from this version on the code page is ignored.
    if (version.toUpper() >= "AC1021")
        return QTextCodec::codecForName("UTF-8");
    const QByteArray page = codePage.trimmed().toUpper();
    QList<QByteArray> names;
    if (page.startsWith("ANSI_")) {
        const QByteArray number = page.mid(5);
        // "ANSI_1252" gives "windows-1252", then "cp1252".
        names << "windows-" + number << "cp" + number;
        if (number == "932")
            names << "Shift_JIS";
        else if (number == "936")
            names << "GBK";
        else if (number == "949")
            names << "cp949";
        else if (number == "950")
            names << "Big5";
        else if (number == "874")
            names << "TIS-620";
    } else if (page.startsWith("DOS")) {
        names << "IBM" + page.mid(3) << "cp" + page.mid(3);
    } else if (page.startsWith("ISO8859-")) {
        names << "ISO-8859-" + page.mid(8);
    } else if (page == "UTF-8" || page == "UTF8") {
        names << "UTF-8";
    }
    // The names are tried in order, since the codecs available depend on how Qt was built. Qt owns
    // the codec returned.
    for (const QByteArray &name : qAsConst(names)) {
        if (QTextCodec *codec = QTextCodec::codecForName(name))
            return codec;
    }
    return nullptr;
}

QString DxfText::decode(const QByteArray &bytes, QTextCodec *codec)
{
    if (codec)
        return codec->toUnicode(bytes);
    QTextCodec *utf8 = QTextCodec::codecForName("UTF-8");
    QTextCodec::ConverterState state;
    const QString text = utf8->toUnicode(bytes.constData(), bytes.size(), &state);
    // A sequence cut off at the end counts as remaining, not invalid, so both must be zero. Plain
    // ASCII passes here too.
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return QTextCodec::codecForName("windows-1252")->toUnicode(bytes);
}
