#pragma once
// The service computer's side of the installer dialogue, for tests: it speaks the frames with
// an encoder and decoder of its own (not the instrument's), sends its script one frame at a
// time as the answers come, repeats a frame when asked to, answers the instrument's file data,
// and can spoil the first sending of a frame (cut short, a bit changed) or send one twice.
// After a refusal it drops the rest of that file's data and goes on with the next command.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class cCommMemory;

class cServiceComputer
{
public:
    struct sFrame
    {
        uint8_t kind = 0;
        uint8_t sequence = 0;
        std::string payload;
    };

    // How the first sending of a frame goes wrong; a repeat always goes right.
    enum class eFault
    {
        NONE,
        TRUNCATED, // the last bytes never arrive
        BIT_FLIP,  // one payload bit changed
        TWICE,     // sent, then sent again as if its answer had been lost
    };

    // Over an in-memory port: it answers from inside the instrument's writes.
    explicit cServiceComputer(cCommMemory& port);
    // Over any transport: transmit sends bytes to the instrument; hand over what comes back
    // with Received.
    explicit cServiceComputer(std::function<void(const std::string&)> transmit);

    void Received(const std::string& bytes);
    // Whether every step of the script has been sent.
    bool Finished() const { return next >= steps.size(); }

    static std::string Encode(uint8_t kind, uint8_t sequence, const std::string& payload);
    static std::string U32(uint32_t value);
    static uint32_t GetU32(const std::string& text, size_t offset);

    // Script. Each command takes the next sequence number.
    void Command(char kind, const std::string& payload = std::string(), eFault fault = eFault::NONE);
    // RECEIVE_FILE and the DATA frames of content in blocks of blockSize.
    void SendFile(const std::string& name, const std::string& content, uint8_t target, size_t blockSize = 1024);
    // Raw bytes as the next step (not a frame of the script).
    void Raw(const std::string& bytes);

    // Injects the first step; the rest follow the instrument's answers.
    void Start();

    // Every frame the instrument sent, in order.
    std::vector<sFrame> answers;
    // The file data the instrument sent with SEND_FILE.
    std::string fileReceived;
    // False: the instrument's file data is never answered (a receiver that has gone quiet).
    bool answerData = true;

    // The answers of one kind.
    std::vector<sFrame> Of(char kind) const;

private:
    struct sStep
    {
        std::string bytes;
        eFault fault = eFault::NONE;
    };
    void Next();
    void SendStep(const sStep& step);

    std::function<void(const std::string&)> transmit;
    std::vector<sStep> steps;
    size_t next = 0;
    uint8_t sequence = 0;
    std::string inbox;
    std::string lastSent;
    size_t fileAwaited = 0;
};
