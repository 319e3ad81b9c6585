#pragma once

#include <QByteArray>
#include <QString>

class QTextCodec;

// The texts of a drawing: as the file holds them (format codes, escapes and
// code page) and as they are shown.
class DxfText
{
public:
    // The code page a saved drawing declares; what it cannot hold is written as \U+ escapes.
    static constexpr const char *savedCodePage = "ANSI_1252";

    // A multi-line text without its format codes, as it reads: a paragraph
    // break (\P) is a line break, \U+ escapes and %% codes are their
    // characters, colours, fonts, heights and groups are left out.
    static QString plain(const QString &mtext);
    // The colour index of the text's last colour code (\C), or -1 when it has none or one without digits.
    static int colourIndex(const QString &mtext);

    // The codec of a drawing's texts: UTF-8 from AC1021 on, before that the
    // code page it declares ($DWGCODEPAGE); null when neither tells.
    static QTextCodec *codecFor(const QByteArray &version, const QByteArray &codePage);
    // Bytes of the file as text: by codec, or when it is null, as UTF-8 if
    // they are that and as ANSI_1252 otherwise.
    static QString decode(const QByteArray &bytes, QTextCodec *codec);
};
