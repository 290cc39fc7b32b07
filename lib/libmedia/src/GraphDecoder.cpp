/*
 * Hands a graph's packets and the end of the stream to the decoder that a derived class creates in
 * Configure. Push casts its item unchecked, so it must point at an SPacketInfo.
 */
#include <libmedia/GraphDecoder.h>

#include <libmedia/MediaTypes.h>

#include "IDecoder.h"

#include <cassert>

namespace libmedia {

CGraphDecoder::CGraphDecoder() = default;

CGraphDecoder::~CGraphDecoder() = default;

void CGraphDecoder::Push(const void* item, std::int32_t)
{
    assert(decoder_ && "a decoder node is configured before packets reach it");
    decoder_->Decode(*static_cast<const SPacketInfo*>(item));
}

void CGraphDecoder::End(std::int32_t)
{
    assert(decoder_ && "a decoder node is configured before its stream ends");
    decoder_->Flush();
}

} // namespace libmedia
