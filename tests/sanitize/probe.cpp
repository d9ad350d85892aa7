// One fault of the kind the browser engine shows, made by this program's own
// code: the sanitizer judge must not let it through.
#include <cstdio>
#include <cstdlib>

namespace {

struct Base {
    int a = 1;
};
struct Derived : Base {
    int more[16] = {};
};

// Out of sight of the optimiser, so the fault happens as written.
template <class T>
T opaque(T v) {
    asm volatile("" : "+r"(v));
    return v;
}

}  // namespace

int main() {
#if defined(PROBE_leak)
    int* lost = opaque(new int[32]);
    lost[0] = 1;
    lost = nullptr;
    std::printf("%p\n", static_cast<void*>(lost));
#elif defined(PROBE_size_mismatch)
    Base* b = opaque<Base*>(new Derived);
    delete b;  // no virtual destructor: deleted with the size of Base
#elif defined(PROBE_overflow)
    int big = opaque(std::atoi("2147483647"));
    std::printf("%d\n", big + opaque(1));
#endif
    return 0;
}
