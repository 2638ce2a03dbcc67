// Keeps the resource library a real archive member so the images link into every program that uses it.
namespace kestrav_resources_anchor {
int anchor = 0;
}
