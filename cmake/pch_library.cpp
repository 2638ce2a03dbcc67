// The one source of the library that only gives its precompiled header to the others.
namespace kestrav_pch {
int donor = 0;
}
