// Keeps the catalog library a real archive member so the catalogs link into every program that uses it.
namespace kestrav_catalogs_anchor {
int anchor = 0;
}
