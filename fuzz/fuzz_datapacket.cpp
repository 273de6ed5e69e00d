// libFuzzer target: the stock-list packet reader must refuse or read any input without
// crashing, hanging or allocating far beyond the input's size.
#include "core/stock/DataPacket.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    TDataPacket packet;
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size));
    if (packet.load(bytes)) {
        // Touch every value the way a caller would.
        qsizetype total = 0;
        for (int r = 0; r < packet.rowCount(); ++r)
            for (int c = 0; c < packet.columnCount(); ++c) {
                total += packet.value(r, c).toString().size();
                total += packet.textValue(r, c).size() + packet.bytesValue(r, c).size();
                total += packet.intValue(r, c) != 0;
            }
        (void)total;
    } else if (packet.errorText().isEmpty()) {
        __builtin_trap(); // a refusal always says why
    }
    return 0;
}
