#pragma once
// A seam: one program-wide object that a layer reaches without knowing who built it. Whoever
// builds the program (or a test) installs the object; the layer asks Get(). A class becomes a
// seam by deriving from cSeam of itself:
//
//   class cLoadCellPower : public cSeam<cLoadCellPower>        // Get(): pointer, null until installed
//   class cClock : public cSeam<cClock, eSeamEmpty::DEFAULT>   // Get(): reference, never null
//
// With DEFAULT the class provides `static T& Default()`, what Get() answers while nothing is
// installed (a private one makes this cSeam a friend).
#include <atomic>
#include <type_traits>

enum class eSeamEmpty
{
    NONE,   // Get() answers nullptr while nothing is installed
    DEFAULT // Get() answers T::Default()
};

template <class T, eSeamEmpty empty = eSeamEmpty::NONE>
class cSeam
{
public:
    using tGot = std::conditional_t<empty == eSeamEmpty::DEFAULT, T&, T*>;

    static tGot Get()
    {
        T* installed = Slot().load(std::memory_order_acquire);
        if constexpr (empty == eSeamEmpty::DEFAULT)
            return installed != nullptr ? *installed : T::Default();
        else
            return installed;
    }

    // The caller keeps ownership and installs nullptr before destroying the object.
    static void Install(T* object) { Slot().store(object, std::memory_order_release); }

private:
    // Constant-initialised, so it reads null before any static constructor runs; atomic, as a
    // test installs a clock or program runner that a simulated module's thread may read.
    static std::atomic<T*>& Slot()
    {
        static std::atomic<T*> slot{nullptr};
        return slot;
    }
};

// Installs an object for the life of a scope (tests); at its end nothing is installed.
template <class T>
class cScopedSeam
{
public:
    explicit cScopedSeam(T& object) { T::Install(&object); }
    ~cScopedSeam() { T::Install(nullptr); }
    cScopedSeam(const cScopedSeam&) = delete;
    cScopedSeam& operator=(const cScopedSeam&) = delete;
};
