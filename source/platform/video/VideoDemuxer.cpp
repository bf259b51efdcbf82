/*
 * Opens a video file through the platform file layer and has FFmpeg demux it with its "smk" input
 * format. It decodes picture packets into palette frames and gathers the first audio stream's raw
 * PCM bytes. VideoDemuxer::Open builds a Context that owns the file handle, the AVIO reader, the
 * format and codec contexts and one reused packet and frame. When Context::Open fails partway, the
 * members it has already set are freed by the destructor. ReadPicture and ReadFirstTrack pull
 * packets from the same format context, so each one uses up the file for the other.
 */
#include "platform/video/VideoDemuxer.h"

#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/files/FileHandle.h"

namespace platform {
namespace {

// The AVIO context takes this av_malloc'd buffer, and the destructor frees it with av_freep.
constexpr int kIoBufferSize = 4096;

// AVIO read callback: opaque points at Context::handle. A failed read becomes EIO, and a zero-byte
// read becomes AVERROR_EOF, because FFmpeg expects the end of input as an error code rather than
// 0.
int ReadPacket(void* opaque, uint8_t* buffer, int size) {
  const int64_t read = ReadFile(*static_cast<int*>(opaque), buffer, static_cast<size_t>(size));
  if (read < 0) return AVERROR(EIO);
  return read == 0 ? AVERROR_EOF : static_cast<int>(read);
}

// AVSEEK_SIZE asks only for the length and is answered by FileLength without moving. AVSEEK_FORCE
// is masked off so that only the origin reaches SeekFile.
int64_t Seek(void* opaque, int64_t offset, int whence) {
  const int handle = *static_cast<int*>(opaque);
  if (whence & AVSEEK_SIZE) return FileLength(handle);
  const int64_t position = SeekFile(handle, offset, whence & ~AVSEEK_FORCE);
  return position < 0 ? AVERROR(EIO) : position;
}

// File order decides, so the first match wins; -1 when no stream has the type.
int FirstStream(const AVFormatContext* format, AVMediaType type) {
  for (unsigned i = 0; i < format->nb_streams; ++i) {
    if (format->streams[i]->codecpar->codec_type == type) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

struct VideoDemuxer::Context {
  // With AVFMT_FLAG_CUSTOM_IO, avformat_close_input leaves pb alone, and avio_context_free does
  // not free the buffer. Both are freed here, and the buffer is freed through io->buffer because
  // FFmpeg may have replaced it.
  ~Context() {
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
    if (io) av_freep(&io->buffer);
    avio_context_free(&io);
    if (handle >= 0) CloseFile(handle);
  }

  // The file, FFmpeg's reader over it and the picture decoder; false when any cannot be had.
  bool Open(const std::string& gamePath) {
    handle = OpenFile(gamePath, kFileRead);
    if (handle < 0) return false;
    auto* buffer = static_cast<uint8_t*>(av_malloc(kIoBufferSize));
    if (!buffer) return false;
    // Write flag 0 makes the context read-only. The callbacks dereference &handle, so the Context
    // must stay at one address while io lives; it is held on the heap.
    io = avio_alloc_context(buffer, kIoBufferSize, 0, &handle, ReadPacket, nullptr, Seek);
    // The buffer is not yet owned by anything else, so it is freed here.
    if (!io) {
      av_free(buffer);
      return false;
    }
    format = avformat_alloc_context();
    if (!format) return false;
    format->pb = io;
    format->flags |= AVFMT_FLAG_CUSTOM_IO;
    // A null URL with a forced input format skips probing. On failure FFmpeg frees the format
    // context and nulls format.
    if (avformat_open_input(&format, nullptr, av_find_input_format("smk"), nullptr) < 0) return false;
    videoStream = FirstStream(format, AVMEDIA_TYPE_VIDEO);
    // Short-circuiting keeps the order: the decoder opens only when a video stream exists, and the
    // packet and frame come last.
    return videoStream >= 0 && OpenDecoder() && (packet = av_packet_alloc()) && (frame = av_frame_alloc());
  }

  bool OpenDecoder() {
    const AVCodecParameters* parameters = format->streams[videoStream]->codecpar;
    const AVCodec* decoder = avcodec_find_decoder(parameters->codec_id);
    if (!decoder || !(codec = avcodec_alloc_context3(decoder))) return false;
    if (avcodec_parameters_to_context(codec, parameters) < 0) return false;
    // One thread, so each sent packet can yield its frame without extra delay.
    codec->thread_count = 1;
    return avcodec_open2(codec, decoder, nullptr) >= 0;
  }

  int handle = -1;
  AVIOContext* io = nullptr;
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int videoStream = -1;
};

VideoDemuxer::VideoDemuxer(std::unique_ptr<Context> context) : mContext(std::move(context)) {}

VideoDemuxer::~VideoDemuxer() = default;

std::unique_ptr<VideoDemuxer> VideoDemuxer::Open(const std::string& gamePath) {
  // Sets FFmpeg's process-wide log level, each time a demuxer opens.
  av_log_set_level(AV_LOG_QUIET);
  auto context = std::make_unique<Context>();
  if (!context->Open(gamePath)) return nullptr;
  return std::unique_ptr<VideoDemuxer>(new VideoDemuxer(std::move(context)));
}

// Packets of other streams are dropped, and every packet is unreferenced before the next read so
// the reused packet holds nothing. EAGAIN means the decoder wants more input, so the loop reads
// on; the end of input gives false.
bool VideoDemuxer::ReadPicture(int32_t width, int32_t height, VideoPicture& picture) {
  Context& c = *mContext;
  while (av_read_frame(c.format, c.packet) >= 0) {
    if (c.packet->stream_index != c.videoStream) {
      av_packet_unref(c.packet);
      continue;
    }
    const int sent = avcodec_send_packet(c.codec, c.packet);
    av_packet_unref(c.packet);
    if (sent < 0) return false;
    const int received = avcodec_receive_frame(c.codec, c.frame);
    if (received == AVERROR(EAGAIN)) continue;
    if (received < 0) return false;
    return ReceivePicture(width, height, picture);
  }
  return false;
}

// The decoder's frame as the header said it would be: 8-bit, of the header's size.
bool VideoDemuxer::ReceivePicture(int32_t width, int32_t height, VideoPicture& picture) {
  const AVFrame& frame = *mContext->frame;
  // A frame that is not PAL8 at the header's size is dropped and leaves picture untouched.
  const bool expected = frame.format == AV_PIX_FMT_PAL8 && frame.width == width && frame.height == height;
  if (!expected) {
    av_frame_unref(mContext->frame);
    return false;
  }
  // Rows are copied one by one because linesize may exceed width. For example, with width 320 and
  // linesize 384, row y starts at y*384 in the frame but at y*320 in pixels.
  picture.pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
  for (int32_t y = 0; y < height; ++y) {
    std::memcpy(picture.pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width),
                frame.data[0] + static_cast<ptrdiff_t>(y) * frame.linesize[0], static_cast<size_t>(width));
  }
  // A PAL8 frame keeps 256 native-endian 32-bit ARGB entries in data[1]. memcpy avoids an
  // unaligned read, and the shifts drop alpha: 0xFF102030 gives red 0x10, green 0x20 and blue
  // 0x30.
  for (size_t i = 0; i < picture.colours.size(); ++i) {
    uint32_t argb;
    std::memcpy(&argb, frame.data[1] + 4 * i, sizeof argb);
    picture.colours[i] = {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)};
  }
  av_frame_unref(mContext->frame);
  return true;
}

bool VideoDemuxer::ReadFirstTrack(SoundFormat& format, std::vector<uint8_t>& bytes) {
  Context& c = *mContext;
  const int stream = FirstStream(c.format, AVMEDIA_TYPE_AUDIO);
  if (stream < 0) return false;
  const AVCodecParameters& track = *c.format->streams[stream]->codecpar;
  // Only 16-bit signed little-endian or unsigned 8-bit PCM, mono or stereo, is taken; any other
  // track gives false before a packet is read.
  if (track.codec_id != AV_CODEC_ID_PCM_S16LE && track.codec_id != AV_CODEC_ID_PCM_U8) return false;
  if (track.ch_layout.nb_channels < 1 || track.ch_layout.nb_channels > 2) return false;
  const uint16_t bits = track.codec_id == AV_CODEC_ID_PCM_S16LE ? 16 : 8;
  format = PcmFormat(static_cast<uint16_t>(track.ch_layout.nb_channels), bits,
                     static_cast<uint32_t>(track.sample_rate));
  if (!IsPlayableFormat(format)) return false;
  bytes.clear();
  while (av_read_frame(c.format, c.packet) >= 0) {
    // Reads every packet still unread, keeping only those of the track, so afterwards ReadPicture
    // finds nothing left.
    if (c.packet->stream_index == stream) bytes.insert(bytes.end(), c.packet->data, c.packet->data + c.packet->size);
    av_packet_unref(c.packet);
  }
  // Cuts a partial sample frame off the end: with a blockAlign of 4, 10 bytes become 8.
  bytes.resize(bytes.size() / format.blockAlign * format.blockAlign);
  return !bytes.empty();
}

}  // namespace platform
