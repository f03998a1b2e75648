// The background symbol check's thread.
#include "BackgroundSymbolCheck.h"

#include <pthread.h>
#include <sched.h>

namespace {

std::vector<std::string> asmFilesOf(const std::vector<std::string>& files)
{
    std::vector<std::string> result;
    for (const std::string& name : files)
        if (TBackgroundSymbolCheck::IsAsmFile(name))
            result.push_back(name);
    return result;
}

} // namespace

bool TBackgroundSymbolCheck::IsAsmFile(const std::string& name)
{
    if (name.size() < 4)
        return false;
    const char* ext = name.c_str() + name.size() - 4;
    auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; };
    return ext[0] == '.' && upper(ext[1]) == 'A' && upper(ext[2]) == 'S' && upper(ext[3]) == 'M';
}

// The names are sorted out here, in the owner's thread, so that the thread itself does nothing but
// the engine's file step and its two flags.
TBackgroundSymbolCheck::TBackgroundSymbolCheck(const std::vector<std::string>& files, TFileStep step)
    : files_(asmFilesOf(files)), step_(step), thread_([this] { execute(); })
{
    // Below the user-interface thread: the batch class is mildly disfavoured by the scheduler (and
    // needs no privilege). Where it is refused, the thread keeps the normal class.
    const sched_param normal{};
    pthread_setschedparam(thread_.native_handle(), SCHED_BATCH, &normal);
}

TBackgroundSymbolCheck::~TBackgroundSymbolCheck()
{
    RequestStop();
    Join();
}

void TBackgroundSymbolCheck::Join()
{
    if (thread_.joinable())
        thread_.join();
}

void TBackgroundSymbolCheck::execute()
{
    for (const std::string& file : files_) {
        if (stop_.load(std::memory_order_acquire))
            break;
        step_(file);
    }
    finished_.store(true, std::memory_order_release);
}
