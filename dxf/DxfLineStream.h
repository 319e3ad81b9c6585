#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>

#include <functional>
#include <istream>
#include <streambuf>
#include <vector>

// A DXF file as dxflib reads it: read in blocks up to the end of its text
// (padding after it left out), with every over-long line cut (dxflib stops
// making progress on a line longer than its buffer), and a progress callback
// that can end the reading early.
//
// Every line is checked on the way: a file is pairs of a group code and a
// value, and a value of a numeric group must be a number. dxflib reads
// whatever it is given ("12abc" as 12, a word as code 0), so a file whose
// pairs are out of step would be drawn as something else; the reading stops
// at the first line that is not what its place needs.
//
// dxflib makes room for as many values as a count group says before it has
// read one (LWPOLYLINE 90, SPLINE 72/73/74, LEADER 76): such a count is
// handed on as at most the values of its kind that follow it in the entity.
class DxfLineStream : public std::streambuf
{
public:
    // Returns false to stop the reading; gets the bytes read and the file size.
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    static constexpr int lineLimit = 1000;
    // The part of a value the observer sees.
    static constexpr int observedLength = 64;

    // A group as the file has it: the code as dxflib reads it and the value
    // trimmed, at most observedLength characters of it; the value's whole
    // line without its line end, for texts, whose spaces are theirs (up to
    // lineLimit bytes, but the whole of a multi-line text's groups 1 and 3,
    // however long); where the group's code line begins in the file.
    struct Group
    {
        int code;
        const char *value;
        int length;
        const char *line;
        int lineLength;
        qint64 offset;
        qint64 valueOffset; // where the value's line begins
    };
    // Gets every group; runs ahead of dxflib, a block of the file at a time.
    using GroupObserver = std::function<void(const Group &group)>;

    enum class Fault { None, NotACode, NotANumber, NotAWholeNumber };

    // end: where the file's text ends (bytes after it are not read); -1 for the whole file.
    explicit DxfLineStream(const QString &path, qint64 end = -1, Progress progress = {},
                           GroupObserver observer = {});

    bool isOpen() const { return m_file.isOpen(); }
    bool cancelled() const { return m_cancelled; }
    // Lines cut to lineLimit for dxflib, a multi-line text's (kept whole) not counted.
    int cutLines() const { return m_cutLines; }
    // Count groups lowered to the values that follow them.
    int cutCounts() const { return m_cutCounts; }
    // Whole numbers beyond what dxflib's int holds, handed on as the nearest it does.
    int boundedNumbers() const { return m_boundedNumbers; }
    // The bytes read so far (the text up to end), their SHA-1 once the reading is through.
    qint64 bytesRead() const { return m_bytesRead; }
    QByteArray digest() const;
    // The first line that broke the pairs: its number (from 1), what was wrong and what it read.
    Fault fault() const { return m_fault; }
    qint64 faultLine() const { return m_faultLine; }
    QByteArray faultText() const { return m_faultText; }
    // The group whose value broke them (for a value's fault).
    int faultCode() const { return m_code; }

protected:
    int_type underflow() override;
    pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
    pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

private:
    bool refill();
    // A whole line has been read (kept: its first lineLimit bytes): checked
    // and written to out as dxflib is to read it; returns past what was written.
    char *emitLine(char *out);
    void endLine();
    // The count a count group's value may hand on: at most the values of its
    // kind (group itemCode) that follow in the entity.
    void limitCount(int itemCode, const char *text, int length);
    // The values of each counted kind from here to the entity's end.
    void countAhead();
    void setFault(Fault fault, const char *text, int length);

    QFile m_file;
    qint64 m_end = -1;
    Progress m_progress;
    std::vector<char> m_raw;
    std::vector<char> m_out;
    qint64 m_lineLength = 0;
    bool m_cancelled = false;
    bool m_finished = false;
    int m_cutLines = 0;
    int m_cutCounts = 0;
    int m_boundedNumbers = 0;
    qint64 m_bytesRead = 0;
    QCryptographicHash m_hash{QCryptographicHash::Sha1};
    // Where the line being read begins in the file, and the group's code line.
    qint64 m_lineStart = 0;
    qint64 m_groupStart = 0;
    // Within a multi-line text: its groups 1 and 3 are kept whole.
    bool m_inText = false;
    QByteArray m_wholeLine;
    // What follows the line being ended in the block at hand.
    const char *m_rawNext = nullptr;
    const char *m_rawStop = nullptr;
    std::vector<char> m_aheadBlock;
    // The entity's kind when its counts are watched: 1 LWPOLYLINE, 2 SPLINE, 3 LEADER; else 0.
    int m_counted = 0;
    // Values of groups 10, 11 and 40 still to come in the entity; -1 before they were counted.
    qint64 m_ahead[3] = {-1, -1, -1};
    QFile m_lookAhead;
    // What a lowered count group hands on instead of its value (empty when nothing is changed).
    QByteArray m_replacement;
    GroupObserver m_observer;
    bool m_codeLine = true;
    bool m_firstLine = true;
    int m_code = -1;
    std::vector<char> m_line;
    int m_lineUsed = 0;
    qint64 m_lineNumber = 0;
    Fault m_fault = Fault::None;
    qint64 m_faultLine = 0;
    QByteArray m_faultText;
};
