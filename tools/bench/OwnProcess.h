// Runs a measurement in a process of its own, where every first use is a first use again and the peak of
// memory is that measurement's alone.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

namespace bench {

// What the work returned there. Throws if it threw or died.
std::string bytesFromOwnProcess(const std::function<std::string()>& work);

template <class T>
std::vector<T> listFromOwnProcess(const std::function<std::vector<T>()>& work) {
    static_assert(std::is_trivially_copyable_v<T>);
    const std::string bytes = bytesFromOwnProcess([&] {
        const std::vector<T> list = work();
        return std::string(reinterpret_cast<const char*>(list.data()), list.size() * sizeof(T));
    });
    std::vector<T> list(bytes.size() / sizeof(T));
    std::memcpy(list.data(), bytes.data(), bytes.size());
    return list;
}

template <class Work>
auto fromOwnProcess(Work work) {
    using Result = decltype(work());
    return listFromOwnProcess<Result>([&] { return std::vector<Result>{work()}; }).at(0);
}

// The most memory that this process has had resident, in bytes.
double peakMemory();

}  // namespace bench
