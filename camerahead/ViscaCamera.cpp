/*
 * Turns camera settings into VISCA packets on a serial line and turns the answers back into the
 * driver's own units. Setters build a packet and pass it to exchange(); getters go through
 * inquire(), which also checks the type and length of the reply, and then decode the reply buffer
 * in m_port. That buffer holds one reply at a time, so a value has to be decoded before the next
 * packet goes out. open() comes first, since it sets the address used in the header byte and the
 * family that selects the zoom table and video formats.
 */
#include "camerahead/ViscaCamera.h"

#include "camerahead/CameraHeadLog.h"


#include <QThread>

#include <chrono>
#include <cstring>

namespace {

// Entry i is the zoom position at magnification i + 1: here 0 is 1x, 5793 is 2x and 16384 is 30x.
// magnificationAt() searches from the front, so the positions must keep rising.
const int family1Zoom[30] = {
    0, 5793, 8291, 9768, 10781, 11539, 12141, 12641, 13069, 13446, 13783, 14089, 14368, 14624, 14858,
    15069, 15260, 15430, 15580, 15712, 15828, 15929, 16016, 16092, 16158, 16215, 16266, 16310, 16348, 16384
};
const int family2Zoom[10] = { 0, 6992, 10158, 12112, 13482, 14528, 15456, 16041, 17216, 18848 };
const int family3Zoom[30] = {
    0, 3521, 6252, 8213, 9620, 10679, 11515, 12208, 12812, 13357, 13832, 14250, 14620, 14950, 15248,
    15516, 15761, 15986, 16192, 16384, 17043, 17702, 18361, 19020, 19679, 20338, 20997, 21656, 22316, 22976
};

// The index is what callers pass and get back, the value is the code on the wire. The last entry
// is open to families 2 and 3 only; see the limit in setVideoFormat().
const int videoFormatCodes[7] = { 0x01, 0x04, 0x09, 0x0C, 0x13, 0x14, 0x1D };
// The position in this table is the driver's mode number and the value is the byte sent, so
// reordering the entries changes what callers' mode numbers mean.
const quint8 exposureModes[5] = { 0x00, 0x03, 0x0A, 0x0B, 0x0D };
const quint8 whiteBalanceModes[5] = { 0x00, 0x01, 0x02, 0x03, 0x05 };

// Both lengths count the first byte and the closing 0xFF, as replyLength does.
const int NibbleReply = 7; // 90 50 0p 0q 0r 0s FF
const int ByteReply = 4;   // 90 50 xx FF

// Zoom table of a family, with its entry count; null for an unknown family.
const int *zoomTable(int family, int &entries)
{
    switch (family) {
    case 1: entries = 30; return family1Zoom;
    case 2: entries = 10; return family2Zoom;
    case 3: entries = 30; return family3Zoom;
    default: entries = 0; return nullptr;
    }
}

// Digits 1 to 9 have the consecutive codes 0x1E to 0x26 and 0 comes after 9 as 0x27, so zero can't
// use the same sum.
quint8 titleDigit(int digit)
{
    return digit == 0 ? 0x27 : quint8(digit + 0x1D);
}

} // namespace

ViscaCamera::ViscaCamera(const QStringList &portPaths, const CameraHeadTiming &timing)
    : CameraHeadDriver(portPaths, BaudRate, timing)
{
}

// The id is the 16-bit number open() assembles from the version reply. A result of 0 makes open()
// give up the port, so a new model has to be listed here before it can be used.
int ViscaCamera::familyOfModel(int modelId)
{
    switch (modelId) {
    case 0x0467:
    case 0x0640: return 1;
    case 0x0700: return 2;
    case 0x0709:
    case 0x070A: return 3;
    default: return 0;
    }
}

// Interpolates in a straight line between two whole magnifications. Family 1 at 25 (2.5x): d = 15,
// b = 1, c = 5, so the position is 5793 + ((8291 - 5793) / 10) * 5 = 5793 + 249 * 5 = 7038.
int ViscaCamera::zoomPosition(int family, int magnificationTenths)
{
    int entries = 0;
    const int *table = zoomTable(family, entries);
    if (!table)
        return -1;
    const int d = magnificationTenths - 10;
    if (d < 0 || d > 10 * entries)
        return -1;
    const int b = d / 10;
    const int c = d % 10;
    // From the last entry on there is no next entry to interpolate towards; returning here keeps b
    // + 1 inside the table.
    if (b >= entries - 1)
        return table[entries - 1];
    return table[b] + ((table[b + 1] - table[b]) / 10) * c;
}

// Reverses zoomPosition() by finding the first entry at or above the position. Family 1 at 7038
// stops at i = 2 (8291), the step is 249, the fraction (7038 - 5793) / 249 = 5, and the result 20
// + 5 = 25.
int ViscaCamera::magnificationAt(int family, int position)
{
    int entries = 0;
    const int *table = zoomTable(family, entries);
    if (!table)
        return 0;
    for (int i = 0; i < entries; ++i) {
        // An exact hit is a whole magnification: 8291 at i = 2 gives 30, where the interpolation
        // below could only reach 29.
        if (table[i] == position)
            return 10 * i + 10;
        if (table[i] > position) {
            if (i == 0)
                return 10;
            // The same truncated division as in zoomPosition(), so that a position computed there
            // comes back as the same tenth. At 8290 the quotient is 2497 / 249 = 10, which the cap
            // below turns into 9.
            const int step = (table[i] - table[i - 1]) / 10;
            int fraction = step > 0 ? (position - table[i - 1]) / step : 0;
            // Truncated steps can overshoot the next whole magnification.
            if (fraction > 9)
                fraction = 9;
            return 10 * i + fraction;
        }
    }
    // Beyond the table: the head is at its longest focal length.
    return 10 * entries;
}

// 125 (12.5x) gives 0x1E 0x1F 0x4C 0x22 0x42 0x17 and then four times 0x42. The length is ten for
// every input, because a tens digit of zero is replaced by 0x42 instead of being left out.
QByteArray ViscaCamera::titleCharacters(int magnificationTenths)
{
    const int whole = magnificationTenths / 10;
    const int tenths = magnificationTenths % 10;
    const int tens = (whole / 10) % 10;
    QByteArray codes;
    codes.append(char(tens == 0 ? 0x42 : titleDigit(tens)));
    codes.append(char(titleDigit(whole % 10)));
    codes.append(char(0x4C));
    codes.append(char(titleDigit(tenths)));
    codes.append(char(0x42));
    codes.append(char(0x17));
    codes.append(QByteArray(4, char(0x42)));
    return codes;
}

// The content leaves out the header byte and the terminator; sendPacket() fills in both.
CameraPacket ViscaCamera::packet(std::initializer_list<quint8> content) const
{
    CameraPacket p;
    for (quint8 b : content)
        p.append(b);
    return p;
}

// Splits the low 16 bits into four bytes, highest nibble first: 7038 is 0x1B7E and goes out as 01
// 0B 07 0E. Splitting also keeps a value from ever containing the 0xFF that ends a packet.
void ViscaCamera::appendNibbles(CameraPacket &packet, int value)
{
    packet.append(quint8((value >> 12) & 0x0F));
    packet.append(quint8((value >> 8) & 0x0F));
    packet.append(quint8((value >> 4) & 0x0F));
    packet.append(quint8(value & 0x0F));
}

// Joins reply bytes 2 to 5 again, the reverse of appendNibbles(). It is meaningful only straight
// after an inquire() that accepted a NibbleReply.
int ViscaCamera::nibbleValue() const
{
    return ((replyByte(2) * 16 + replyByte(3)) * 16 + replyByte(4)) * 16 + replyByte(5);
}

// Completes the packet in place by setting the header and appending the terminator, so a packet
// object is good for one send; a repeat needs a fresh one.
bool ViscaCamera::sendPacket(CameraPacket &packet)
{
    // Addresses have three bits in the header byte. A larger value would spill into the
    // neighbouring bits and address something else.
    if (m_port.interfaceAddress > 7 || m_camera.address > 7 || m_port.broadcast > 1)
        return false;
    std::lock_guard<SerialLine> hold(m_port.line);
    // With interface address 0, head 1 gives 0x81 and a broadcast gives 0x88.
    packet.bytes[0] = quint8(0x80 | (m_port.interfaceAddress << 4) | (m_port.broadcast ? 0x08 : m_camera.address));
    packet.append(0xFF);
    // A late reply to an earlier packet must not pass for the answer to this one.
    m_port.line.purgeInput();
    const QByteArray bytes = packet.wire(0);
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (m_port.line.write(bytes.constData(), bytes.size()) >= bytes.size())
            return true;
    }
    return false;
}

// Collects bytes up to and including 0xFF. It fails when a read brings no byte or the buffer fills
// without a terminator; replyType then keeps its former value, so callers must go by the return
// value.
bool ViscaCamera::readReplyPacket()
{
    std::lock_guard<SerialLine> hold(m_port.line);
    // Clearing first means that bytes beyond a short reply read as zero and not as remains of the
    // previous one.
    std::memset(m_port.reply, 0, sizeof(m_port.reply));
    m_port.replyLength = 0;
    for (int i = 0; i < int(sizeof(m_port.reply)); ++i) {
        char c = 0;
        if (m_port.line.read(&c, 1) != 1)
            return false;
        m_port.reply[i] = quint8(c);
        if (quint8(c) == 0xFF) {
            m_port.replyLength = i + 1;
            // Only the high nibble tells the kind of reply; the low one is masked off so that
            // comparisons with 0x40, 0x50 and 0x60 work whatever it holds.
            m_port.replyType = m_port.reply[1] & 0xF0;
            return true;
        }
    }
    return false;
}

bool ViscaCamera::readReply()
{
    std::lock_guard<SerialLine> hold(m_port.line);
    if (!readReplyPacket())
        return false;
    // Acknowledges come before the completion; a line that sends nothing else
    // must not hold the command for ever.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_timing.answerTimeoutMs);
    // The deadline is checked between packets only, so one slow read can run past it by the port's
    // own read time.
    while (m_port.replyType == 0x40) {
        if (std::chrono::steady_clock::now() >= deadline || !readReplyPacket())
            return false;
    }
    // 0x60 is an error: the head did not carry the command out.
    return m_port.replyType == 0x50 || m_port.replyType == 0x30;
}

// Holds the line from the write to the completion, so that no other packet can slip in and take
// this one's reply. The nested calls lock the line again on the same thread, which needs a
// re-entrant lock.
bool ViscaCamera::exchange(CameraPacket &packet)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    if (!sendPacket(packet))
        return false;
    // setMemory() and recallMemory() raise this flag to give the head extra time before its answer
    // is read. It is lowered here, so that ordinary commands don't pay for the wait.
    if (m_waitForReply) {
        if (m_timing.memoryWaitMs > 0)
            QThread::msleep(ulong(m_timing.memoryWaitMs));
        m_waitForReply = false;
    }
    return readReply();
}

// The type is checked again because readReply() also accepts 0x30. The exact length keeps the
// decoders from reading a reply of another shape.
bool ViscaCamera::inquire(CameraPacket &packet, int expectedLength)
{
    return exchange(packet) && m_port.replyType == 0x50 && m_port.replyLength == expectedLength;
}

// Calls sendPacket() and readReply() directly instead of exchange(), so it does not use up a
// pending memory wait. Most callers ignore its result and let their own command decide.
bool ViscaCamera::clearInterface()
{
    std::lock_guard<SerialLine> hold(m_port.line);
    CameraPacket p = packet({ 0x01, 0x00, 0x01 });
    return sendPacket(p) && readReply();
}

// Starts from an empty record, so that a head that does not answer leaves modelId at 0, which maps
// to family 0 and closes the port again.
bool ViscaCamera::open(const QString &path)
{
    m_portPath = path;
    m_camera = CameraRecord();
    m_family = 0;
    if (!openCameraPort(m_port, path, BaudRate, m_timing))
        return false;
    std::lock_guard<SerialLine> hold(m_port.line);

    m_port.broadcast = 0;
    for (int i = 0; i < 2; ++i) {
        CameraPacket addressSet = packet({ 0x30, 0x01 });
        // The flag is up only while the address command is sent; left set, it would turn the later
        // commands into broadcasts too. The replies are read but not judged, as the version
        // inquiry decides whether a head is there.
        m_port.broadcast = 1;
        const bool sent = sendPacket(addressSet);
        m_port.broadcast = 0;
        if (sent)
            readReply();
    }

    // The driver talks to the head at address 1. This has to be set before clearInterface(), which
    // puts it in the header.
    m_camera.address = 1;
    clearInterface();

    CameraPacket version = packet({ 0x09, 0x00, 0x02 });
    version.bytes[0] = quint8(0x80 | (m_port.interfaceAddress << 4) | m_camera.address);
    version.append(0xFF);
    m_port.line.purgeInput();
    const QByteArray bytes = version.wire(0);
    // The ten bytes are two leading bytes, vendor, model and ROM version with two bytes each, one
    // for the socket, and 0xFF. Model bytes 04 67 give 4 * 256 + 0x67 = 0x0467, which is family 1.
    if (m_port.line.write(bytes.constData(), bytes.size()) >= bytes.size() && readReply()
        && m_port.replyType == 0x50 && m_port.replyLength == 10) {
        m_camera.vendorId = replyByte(2) * 256 + replyByte(3);
        m_camera.modelId = replyByte(4) * 256 + replyByte(5);
        m_camera.romVersion = replyByte(6) * 256 + replyByte(7);
        m_camera.socket = replyByte(8);
    }

    m_family = familyOfModel(m_camera.modelId);
    if (m_family == 0) {
        closeCameraPort(m_port);
        return false;
    }
    setTitleDisplay(0);
    return true;
}

void ViscaCamera::close()
{
    closeCameraPort(m_port);
    m_camera = CameraRecord();
}

// An unknown family makes zoomPosition() return -1, so nothing but the interface clear is sent
// before open() has found a model.
bool ViscaCamera::setZoomMagnification(int magnificationTenths)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    const int position = zoomPosition(m_family, magnificationTenths);
    if (position < 0)
        return false;
    CameraPacket p = packet({ 0x01, 0x04, 0x47 });
    appendNibbles(p, position);
    return exchange(p);
}

// Has a side effect on the head: a successful read also writes the magnification into the title,
// and the result of that write is ignored.
bool ViscaCamera::getZoomMagnification(int &magnificationTenths)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    if (m_family < 1 || m_family > 3)
        return false;
    CameraPacket p = packet({ 0x09, 0x04, 0x47 });
    if (!inquire(p, NibbleReply))
        return false;
    // Must come before setTitleText(), whose own reply overwrites the buffer nibbleValue() reads.
    magnificationTenths = magnificationAt(m_family, nibbleValue());
    setTitleText(magnificationTenths);
    return true;
}

bool ViscaCamera::setFocusPosition(int position)
{
    if (position < 0 || position > 0xF000)
        return false;
    CameraPacket p = packet({ 0x01, 0x04, 0x48 });
    appendNibbles(p, position);
    return exchange(p);
}

bool ViscaCamera::getFocusPosition(int &position)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    CameraPacket p = packet({ 0x09, 0x04, 0x48 });
    if (!inquire(p, NibbleReply))
        return false;
    position = nibbleValue();
    return true;
}

// Mode 0 is automatic and 1 manual, as setAutoFocus() maps them.
bool ViscaCamera::setFocusMode(int mode)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    if (mode != 0 && mode != 1)
        return false;
    CameraPacket p = packet({ 0x01, 0x04, 0x38, quint8(mode == 0 ? 0x02 : 0x03) });
    return exchange(p);
}

// An unknown code sets mode to -1 and fails; a failed inquiry leaves mode untouched.
bool ViscaCamera::getFocusMode(int &mode)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    CameraPacket p = packet({ 0x09, 0x04, 0x38 });
    if (!inquire(p, ByteReply))
        return false;
    switch (replyByte(2)) {
    case 0x02: mode = 0; return true;
    case 0x03: mode = 1; return true;
    default: mode = -1; return false;
    }
}

bool ViscaCamera::setAutoExposureMode(int mode)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    if (mode < 0 || mode > 4)
        return false;
    CameraPacket p = packet({ 0x01, 0x04, 0x39, exposureModes[mode] });
    return exchange(p);
}

bool ViscaCamera::getAutoExposureMode(int &mode)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    CameraPacket p = packet({ 0x09, 0x04, 0x39 });
    if (!inquire(p, ByteReply))
        return false;
    // Searches the table setAutoExposureMode() indexes, so byte 0x0B comes back as mode 3.
    for (int m = 0; m < 5; ++m) {
        if (replyByte(2) == exposureModes[m]) {
            mode = m;
            return true;
        }
    }
    mode = -1;
    return false;
}

bool ViscaCamera::setIris(int iris)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    if (iris < 0 || iris > 13)
        return false;
    CameraPacket p = packet({ 0x01, 0x04, 0x4B });
    // Iris 0 stays 0 and 1 to 13 become 5 to 17, which skips 1 to 4 on the wire; getIris() takes
    // the 4 off again.
    appendNibbles(p, iris == 0 ? 0 : iris + 4);
    return exchange(p);
}

bool ViscaCamera::getIris(int &iris)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    CameraPacket p = packet({ 0x09, 0x04, 0x4B });
    if (!inquire(p, NibbleReply))
        return false;
    const int v = nibbleValue();
    iris = v > 4 ? v - 4 : v;
    return true;
}

bool ViscaCamera::setShutter(int shutter)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    if (shutter < 0 || shutter > 21)
        return false;
    CameraPacket p = packet({ 0x01, 0x04, 0x4A });
    appendNibbles(p, shutter);
    return exchange(p);
}

bool ViscaCamera::getShutter(int &shutter)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    CameraPacket p = packet({ 0x09, 0x04, 0x4A });
    if (!inquire(p, NibbleReply))
        return false;
    shutter = nibbleValue();
    return true;
}

bool ViscaCamera::setGain(int gain)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    if (gain < 1 || gain > 15)
        return false;
    CameraPacket p = packet({ 0x01, 0x04, 0x4C });
    appendNibbles(p, gain);
    return exchange(p);
}

bool ViscaCamera::getGain(int &gain)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    CameraPacket p = packet({ 0x09, 0x04, 0x4C });
    if (!inquire(p, NibbleReply))
        return false;
    gain = nibbleValue();
    return true;
}

bool ViscaCamera::setWhiteBalanceMode(int mode)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    if (mode < 0 || mode > 4)
        return false;
    CameraPacket p = packet({ 0x01, 0x04, 0x35, whiteBalanceModes[mode] });
    return exchange(p);
}

// Codes 0 to 3 equal their mode numbers, while 5 stands for mode 4 as in whiteBalanceModes. An
// unknown code is handed back raw together with false, and getWhiteBalance() replaces it with 0.
bool ViscaCamera::getWhiteBalanceMode(int &mode)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    CameraPacket p = packet({ 0x09, 0x04, 0x35 });
    if (!inquire(p, ByteReply))
        return false;
    const int value = replyByte(2);
    if (value <= 4) {
        mode = value;
        return true;
    }
    if (value == 5) {
        mode = 4;
        return true;
    }
    mode = value;
    return false;
}

bool ViscaCamera::onePushWhiteBalance()
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    CameraPacket p = packet({ 0x01, 0x04, 0x10, 0x05 });
    return exchange(p);
}

// Any value other than 1 switches compensation off; nothing is rejected here.
bool ViscaCamera::setExposureCompensation(int on)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    CameraPacket p = packet({ 0x01, 0x04, 0x3E, quint8(on == 1 ? 0x02 : 0x03) });
    return exchange(p);
}

bool ViscaCamera::setExposureCompensationValue(int value)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    if (value < -7 || value > 7)
        return false;
    CameraPacket p = packet({ 0x01, 0x04, 0x4E });
    // Shifts -7..7 to 0..14 because the wire format has no sign: -3 is sent as 4, and the getter
    // turns 4 back into -3.
    appendNibbles(p, value + 7);
    return exchange(p);
}

bool ViscaCamera::getExposureCompensationValue(int &value)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    CameraPacket p = packet({ 0x09, 0x04, 0x4E });
    if (!inquire(p, NibbleReply))
        return false;
    value = nibbleValue() - 7;
    return true;
}

bool ViscaCamera::setMemory(int memory)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    if (memory < 0 || memory > 15)
        return false;
    CameraPacket p = packet({ 0x01, 0x04, 0x3F, 0x01, quint8(memory) });
    // Set after clearInterface() and just before the exchange it is meant for.
    m_waitForReply = true;
    return exchange(p);
}

bool ViscaCamera::recallMemory(int memory)
{
    if (memory < 0 || memory > 15)
        return false;
    CameraPacket p = packet({ 0x01, 0x04, 0x3F, 0x02, quint8(memory) });
    m_waitForReply = true;
    return exchange(p);
}

bool ViscaCamera::setVideoFormat(int index)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    // An unknown family gets -1 as its limit, so that no index passes the test.
    const int highest = m_family == 1 ? 5 : (m_family == 2 || m_family == 3) ? 6 : -1;
    if (index < 0 || index > highest)
        return false;
    const int code = videoFormatCodes[index];
    // The code travels as two nibbles: 0x1D goes out as 01 0D. The restart follows only if the
    // head accepted the format.
    CameraPacket format = packet({ 0x01, 0x04, 0x24, 0x72, quint8(code >> 4), quint8(code & 0x0F) });
    if (!exchange(format))
        return false;
    // The head takes the new format after a restart.
    CameraPacket reset = packet({ 0x01, 0x04, 0x19, 0x03 });
    return exchange(reset);
}

bool ViscaCamera::getVideoFormat(int &index)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    CameraPacket p = packet({ 0x09, 0x04, 0x24, 0x72 });
    // Five bytes: two leading ones, the two nibbles of the code and 0xFF.
    if (!inquire(p, 5))
        return false;
    const int code = replyByte(2) * 16 + replyByte(3);
    for (int i = 0; i < 7; ++i) {
        if (videoFormatCodes[i] == code) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool ViscaCamera::inquirePower(int &state)
{
    CameraPacket p = packet({ 0x09, 0x04, 0x00 });
    if (!inquire(p, ByteReply))
        return false;
    switch (replyByte(2)) {
    case 0x02: state = 1; return true;
    case 0x03: state = 0; return true;
    default: state = -1; return false;
    }
}

bool ViscaCamera::setTitleDisplay(int on)
{
    std::lock_guard<SerialLine> hold(m_port.line);
    clearInterface();
    if (on != 0 && on != 1)
        return false;
    CameraPacket p = packet({ 0x01, 0x04, 0x74, quint8(on ? 0x20 : 0x3F) });
    return exchange(p);
}

bool ViscaCamera::setTitleText(int magnificationTenths)
{
    CameraPacket p = packet({ 0x01, 0x04, 0x73, 0x20 });
    const QByteArray codes = titleCharacters(magnificationTenths);
    for (char c : codes)
        p.append(quint8(c));
    return exchange(p);
}

// On success the port stays open and ready for commands; on failure it is closed again. The power
// value itself is not used, only whether a valid answer came.
bool ViscaCamera::probe(const QString &path)
{
    if (!open(path)) {
        qCDebug(lcCameraHead) << "ERROR: Port could not be opened";
        return false;
    }
    // A head that reports its power off is still there.
    int power = 0;
    if (!inquirePower(power)) {
        qCDebug(lcCameraHead) << "No camera on this port";
        close();
        return false;
    }
    qCDebug(lcCameraHead) << "Camera is found! Current Port is: " << path;
    return true;
}

bool ViscaCamera::setZoom(int magnificationTenths)
{
    return setZoomMagnification(magnificationTenths);
}

bool ViscaCamera::getZoom(int &magnificationTenths)
{
    return getZoomMagnification(magnificationTenths);
}

bool ViscaCamera::setFocus(int position)
{
    return setFocusPosition(position);
}

bool ViscaCamera::getFocus(int &position)
{
    return getFocusPosition(position);
}

bool ViscaCamera::setAutoFocus(bool automatic)
{
    return setFocusMode(automatic ? 0 : 1);
}

bool ViscaCamera::getAutoFocus(bool &automatic)
{
    int mode = -1;
    if (!getFocusMode(mode))
        return false;
    automatic = mode == 0;
    return true;
}

// Only the second command decides the result. The pause gives the head time between switching
// compensation on and receiving its value.
bool ViscaCamera::setExposure(int value)
{
    setExposureCompensation(1);
    if (m_timing.exposurePauseMs > 0)
        QThread::msleep(ulong(m_timing.exposurePauseMs));
    return setExposureCompensationValue(value);
}

bool ViscaCamera::getExposure(int &value)
{
    return getExposureCompensationValue(value);
}

std::optional<bool> ViscaCamera::prepareExposureRead()
{
    // Compensation goes on before every read; that step is not counted.
    setExposureCompensation(1);
    return std::nullopt;
}

// Writes automatic even on failure, when mode is -1 and the result is false; getAutoFocus() leaves
// its argument alone instead.
bool ViscaCamera::getAutoExposure(bool &automatic)
{
    int mode = -1;
    const bool ok = getAutoExposureMode(mode);
    qCDebug(lcCameraHead) << "Current Auto Exp Mode : " << mode;
    automatic = mode == 0;
    return ok;
}

bool ViscaCamera::setWhiteBalance(int mode)
{
    return setWhiteBalanceMode(mode);
}

bool ViscaCamera::getWhiteBalance(int &mode)
{
    const bool ok = getWhiteBalanceMode(mode);
    if (!ok)
        mode = 0;
    return ok;
}

// Index 6 is code 0x1D and index 4 is 0x13. Either choice also restarts the head through
// setVideoFormat().
bool ViscaCamera::setHighResolution(bool high)
{
    if (m_family != 2 && m_family != 3)
        return false;
    return setVideoFormat(high ? 6 : 4);
}

bool ViscaCamera::getHighResolution(bool &high)
{
    int index = -1;
    // The family test comes first, so a family 1 head is not even asked.
    if ((m_family != 2 && m_family != 3) || !getVideoFormat(index))
        return false;
    high = index == 6;
    return true;
}
