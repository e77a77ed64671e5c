// Stand-in for the touch library's ts_print_raw: one run prints the samples of one touch. They
// come from a queue under the root ("/sim/touch-queue"): blocks of lines, each ended by a line
// "--"; a run prints the first block and takes it off the queue. A block whose only line is
// "hang" never ends (a dead touch screen); an empty queue prints nothing.
#include "simulator/touch/touch-tool.h"

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

int main(int argc, char** argv)
{
    if (argc != 2 || std::string(argv[1]) != "-o")
    {
        std::fprintf(stderr, "usage: ts_print_raw -o\n");
        return 2;
    }
    const std::string root = TouchTool::Root("ts_print_raw");
    if (root.empty())
        return 2;
    const std::string queuePath = root + "/sim/touch-queue";
    std::string queue;
    if (!TouchTool::Read(queuePath, queue) || queue.empty())
        return 0;
    std::string block;
    std::string rest;
    const size_t end = queue.rfind("--\n", 0) == 0 ? 0 : queue.find("\n--\n");
    if (end == 0)
        rest = queue.substr(3);
    else if (end == std::string::npos)
        block = queue;
    else
    {
        block = queue.substr(0, end + 1);
        rest = queue.substr(end + 4);
    }
    if (!TouchTool::WriteReplacing(queuePath, rest))
    {
        std::fprintf(stderr, "ts_print_raw: cannot take the block off %s\n", queuePath.c_str());
        return 1;
    }
    if (block == "hang\n")
        for (;;)
            std::this_thread::sleep_for(std::chrono::seconds(1));
    std::fwrite(block.data(), 1, block.size(), stdout);
    return 0;
}
