// Placeholder of the application library until the main window arrives.
namespace veltrino {
int gui_veltrino_platzhalter = 0;
}
