// Named in the allow-list of the check's own run: not reported.
bool agreed()
{
    return Prompt::message(icon, parent, title, text, yes | no, defaultButton) == yes;
}
